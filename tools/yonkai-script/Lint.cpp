/*
 * Checks story scripts and the map table before the game runs them, and reports what it finds by
 * file, line and cell. Lint turns the given paths into files, and one Linter takes them in turn,
 * picking the check by file name. For a script it parses the text twice, once to raw cells and
 * once to the game's StoryData, and checks each pair of the two: labels, jump targets, maps,
 * resources and the room the text takes. The findings gather in one list across all files. Without
 * a text system the layout checks are left out and the rest still run.
 */
#include "Lint.h"

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "map/MapRules.h"
#include "map/MapTable.h"
#include "platform/core/Log.h"
#include "platform/text/TextSystem.h"
#include "platform/text/Utf.h"
#include "platform/widgets/Label.h"
#include "screens/TextSizes.h"
#include "story/CSVReader.h"
#include "story/CellNumber.h"
#include "story/StoryLabels.h"
#include "story/StoryScript.h"
#include "story/TextMarkup.h"

namespace yonkai::lint {

namespace {

using Col = Define::CSVdata;

// The number of cells a full row has. LintLine compares a row with it before looking up a cell by
// its Col value, so a column added to the enum is asked of every script row at once.
constexpr std::size_t kColumns = MemberCount<Define::CSVdata>();
// The text box's text and a choice button's caption, as the Game scene lays
// them out at each text size; a caption keeps a little room at its ends.
constexpr float kTextWidth = ui::kTextBoxWidth - ui::kTalkTextLeft - ui::kTalkTextRight;
// The caption loses 20 units at each end of the button, 40 in all.
constexpr float kChoiceWidth = ui::kOptionWidth - 2 * 20.0f;

std::string SizeName(const ui::TextSize& size) {
    return std::string("\"") + size.caption + "\"";
}

// The height left for text once the top and bottom margins are taken off. The box height belongs
// to the text size, so this has to be worked out anew for each size.
float TextHeight(const ui::TextSize& size) {
    return size.textBoxHeight - ui::kTalkTextTop - ui::kTalkTextBottom;
}

// A script row with its place in the file. Rows are dropped on the way here, so the index in the
// list no longer tells the line and it is carried along.
struct Row {
    CSVRow cells;
    int line;
};

// Gives nullopt when the file cannot be opened, while an empty file gives an empty string, so
// callers can tell the two apart. Binary mode keeps the bytes as they are on disk.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Col values index cells from 0 and a diagnostic counts from 1. The column is thus the number of
// the cell in its row, not of a character in the line.
int Column(Col c) {
    return static_cast<int>(c) + 1;
}

std::string Quoted(std::u16string_view cell) {
    return "\"" + engine::ToUtf8(cell) + "\"";
}

// Holds what is shared between files: the map table, the two labels used for measuring and the
// findings. One object serves a whole run.
class Linter {
public:
    // The labels hang under a root that has the text system, so that text can be laid out without
    // a scene. The choice label keeps one rectangle for good; the text box gets its own in
    // LintText, as its height changes with the text size. The map table is read here because any
    // script may refer to it, whether or not Map.csv is among the files to check.
    Linter(std::filesystem::path assetsRoot, engine::TextSystem* textSystem)
        : assets(std::move(assetsRoot)), text(textSystem) {
        root.SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
        root.SetTextSystem(text);
        textBox = &root.Add<engine::Label>("talkText");
        choice = &root.Add<engine::Label>("choice");
        choice->SetRect(engine::Anchor::TopLeft, 0, 0, kChoiceWidth, 400);
        LoadMapTable();
    }

    // Files with other names are passed over without a word. Only the chapter is taken from a
    // script's name, since a change of section stays within the chapter.
    void LintFile(const std::filesystem::path& path) {
        static const std::regex kScriptName(R"(Chapter(\d+) - Section\d+\.csv)");
        std::smatch match;
        const std::string name = path.filename().string();
        if (std::regex_match(name, match, kScriptName)) {
            LintScript(path, std::stoi(match[1]));
        } else if (name == "Map.csv") {
            LintMapTable(path);
        }
    }

    // In the order the checks ran, which within a row need not be the order of the columns.
    std::vector<Diagnostic> diagnostics;

private:
    void Report(const std::filesystem::path& file, int line, int column, bool error,
                std::string message) {
        diagnostics.push_back({file.string(), line, column, error, std::move(message)});
    }

    // The name comes without its extension; one of the given extensions being there is enough.
    bool Exists(const std::string& name, std::initializer_list<const char*> extensions) const {
        for (const char* extension : extensions) {
            if (std::filesystem::exists(assets / (name + extension))) {
                return true;
            }
        }
        return false;
    }

    bool HasScript(int chapter, int section) const {
        return Exists(
            "CSVdata/Chapter" + std::to_string(chapter) + " - Section" + std::to_string(section),
            {".csv", ".txt"});
    }

    // Counts as LintScript does: the first row is the header, and a row with an empty first cell
    // is no line. A file that cannot be read has 0 lines.
    int LinesOf(int chapter, int section) const {
        const auto content = ReadFile(assets / ("CSVdata/Chapter" + std::to_string(chapter) +
                                                " - Section" + std::to_string(section) + ".csv"));
        if (!content) {
            return 0;
        }
        const CSVRows rows = reader.ParseCSV(engine::ToUtf16(*content));
        int count = 0;
        for (std::size_t r = 1; r < rows.size(); ++r) {
            count += rows[r].front().empty() ? 0 : 1;
        }
        return count;
    }

    // Problems in the table are kept quiet here, because LintMapTable reports them when Map.csv
    // itself is checked. With no table the list stays empty, and LintMapLine then reports every
    // map number as having no row.
    void LoadMapTable() {
        const auto content = ReadFile(assets / "CSVdata/Map.csv");
        if (content) {
            engine::Log quiet;
            maps = ReadMapTable(engine::ToUtf16(*content), reader, "CSVdata/Map", quiet);
        }
    }

    // The table's own reader does the checking; this turns each message it logs into an error and
    // throws the parsed table away.
    void LintMapTable(const std::filesystem::path& path) {
        const auto content = ReadFile(path);
        if (!content) {
            Report(path, 1, 1, true, "cannot read the file");
            return;
        }
        engine::Log log;
        log.Subscribe([&](const engine::LogLine& entry) {
            // "CSVdata/Map:LINE: …"
            const std::size_t colon = entry.message.find(':');
            const std::size_t second = entry.message.find(':', colon + 1);
            const int line =
                colon == std::string::npos
                    ? 1
                    : std::atoi(entry.message.substr(colon + 1, second - colon - 1).c_str());
            Report(path, line, 1, true, entry.message.substr(second + 2));
        });
        ReadMapTable(engine::ToUtf16(*content), reader, "CSVdata/Map", log);
    }

    // Raw cells are needed beside the parsed lines, because StoryData no longer shows which label
    // was written where a fallback took its place.
    void LintScript(const std::filesystem::path& path, int chapter) {
        const auto content = ReadFile(path);
        if (!content) {
            Report(path, 1, 1, true, "cannot read the file");
            return;
        }
        const std::u16string script = engine::ToUtf16(*content);
        std::vector<int> rowLines;
        const CSVRows all = reader.ParseCSV(script, rowLines);
        std::vector<Row> rows;
        // Row 0 is the header. The rows kept here are paired with the result of ReadStoryLines by
        // index, so the rule for dropping rows must stay the same in both; if they differ, cells
        // are checked against another line's data.
        for (std::size_t r = 1; r < all.size(); ++r) {
            if (!all[r].front().empty()) {
                rows.push_back({all[r], rowLines[r]});
            }
        }
        // What ReadStoryLines logs is not reported; the checks in LintLine find their problems
        // from the cells, with a column for each.
        engine::Log quiet;
        const std::vector<StoryData> lines = ReadStoryLines(script, reader, path.string(), quiet);
        const int count = static_cast<int>(rows.size());
        for (std::size_t i = 0; i < rows.size() && i < lines.size(); ++i) {
            LintLine(path, chapter, count, rows[i], lines[i]);
        }
    }

    void LintLine(const std::filesystem::path& path, int chapter, int count, const Row& row,
                  const StoryData& line) {
        const int at = row.line;
        // A short row ends the check, as every lookup below indexes the row by column. The column
        // reported is the first one absent: a row of 5 cells is reported at 6.
        if (row.cells.size() < kColumns) {
            Report(path, at, static_cast<int>(row.cells.size()) + 1, true,
                   "the row has " + std::to_string(row.cells.size()) + " cells; write all " +
                       std::to_string(kColumns) + ", empty ones included");
            return;
        }
        const auto cell = [&row](Col c) { return row.cells[static_cast<std::size_t>(c)]; };
        // Reports a bad number once and returns nothing, so that the checks on its target are
        // skipped instead of adding a second error for the same cell.
        const auto number = [&](Col c, const char* what) -> std::optional<int> {
            const auto value = ParseCellInt(cell(c));
            if (!value) {
                Report(path, at, Column(c), true,
                       std::string(what) + " " + Quoted(cell(c)) + " is not a whole number");
            }
            return value;
        };
        number(Col::TalkNum, "the line number");
        LintLabels(path, at, cell);
        // Lines of a section count from 1: with 40 lines, 1 and 40 pass while 0 and 41 are
        // reported.
        const auto inSection = [&](Col c, int target, const char* what) {
            if (target < 1 || target > count) {
                Report(path, at, Column(c), true,
                       std::string(what) + " " + std::to_string(target) +
                           " is not a line of this section (it has " + std::to_string(count) +
                           " lines)");
            }
        };
        const Define::Action action = line.action;
        // The jump cell is checked only for actions that read it, so whatever stands there on
        // other lines is let be.
        if (ReadsJumpNum(action)) {
            const auto target = number(Col::JumpNum, "the jump number");
            if (target) {
                switch (action) {
                    case Define::Action::Jump:
                    case Define::Action::FlagCheck:
                    case Define::Action::Unexplored:
                        inSection(Col::JumpNum, *target, "the line to go to");
                        break;
                    // Here the cell holds the line before the one to go to: 12 leads to 13. A
                    // number equal to the section's count of lines is therefore already too far,
                    // and 0 is allowed.
                    case Define::Action::AllChoice4:
                        inSection(Col::JumpNum, *target + 1, "the line after the see-all choice");
                        break;
                    // For this action the number is a section, not a line, so it is held against
                    // the script files of the chapter; 0 is as good as any other if its script
                    // exists.
                    case Define::Action::ChangeSection:
                        if (!HasScript(chapter, *target)) {
                            Report(path, at, Column(Col::JumpNum), true,
                                   "section " + std::to_string(*target) + " of chapter " +
                                       std::to_string(chapter) + " has no script");
                        }
                        break;
                    default:
                        break;
                }
            }
        }
        // The two arrays run side by side, A to D, and the loop takes the first
        // ChoicesRead(action) of them. Captions and targets beyond that are not looked at.
        const Col jumps[] = {Col::ChoiceJumpNumA, Col::ChoiceJumpNumB, Col::ChoiceJumpNumC,
                             Col::ChoiceJumpNumD};
        const Col texts[] = {Col::ChoiceA, Col::ChoiceB, Col::ChoiceC, Col::ChoiceD};
        for (int c = 0; c < ChoicesRead(action); ++c) {
            const auto target = number(jumps[c], "the choice's line");
            if (target) {
                inSection(jumps[c], *target, "the choice's line");
            }
            LintChoiceText(path, at, texts[c], cell(texts[c]));
        }
        if (!cell(Col::Map).empty()) {
            number(Col::Map, "the map number");
        }
        // Only these two actions have the sections behind the map checked; on other lines the cell
        // just has to be a number or empty.
        if (action == Define::Action::WorldMap || action == Define::Action::ReSelectWorldMap) {
            LintMapLine(path, at, chapter, line.map);
        }
        LintResources(path, at, cell, line);
        LintText(path, at, cell(Col::TalkText), action);
    }

    // The label functions return a fallback for a label they do not know, so a filled cell that
    // yields the fallback is taken as unknown. Where the fallback has a label of its own (Default,
    // 正, A, 教室-昼), that label is ruled out first: "A" passes, but another text that also yields
    // Effect::A is reported. A second spelling added for a fallback would need the same exception
    // here.
    template <class Cell>
    void LintLabels(const std::filesystem::path& path, int at, const Cell& cell) {
        const auto unknown = [&](Col c, const char* what, const char* hint) {
            Report(
                path, at, Column(c), true,
                std::string("unknown ") + what + " " + Quoted(cell(c)) + " falls back to " + hint);
        };
        if (!cell(Col::ActorName).empty() &&
            SpeakerFromLabel(cell(Col::ActorName)) == Define::Chara::None) {
            unknown(Col::ActorName, "speaker", "no name box");
        }
        const Col portraits[][3] = {{Col::LeftChara, Col::LeftPose, Col::LeftFace},
                                    {Col::CenterChara, Col::CenterPose, Col::CenterFace},
                                    {Col::RightChara, Col::RightPose, Col::RightFace}};
        for (const auto& p : portraits) {
            if (!cell(p[0]).empty() && PortraitFromLabel(cell(p[0])) == Define::Chara::None) {
                unknown(p[0], "character", "an empty place");
            }
            if (!cell(p[1]).empty() && cell(p[1]) != u"Default" &&
                PoseFromLabel(cell(p[1])) == Define::Pose::Default) {
                unknown(p[1], "pose", "Default");
            }
            if (!cell(p[2]).empty() && cell(p[2]) != u"正" &&
                FaceFromLabel(cell(p[2])) == Define::Face::Normal) {
                unknown(p[2], "face", "正 (write 正 喜 怒 哀 楽 困 恐 狂)");
            }
        }
        if (!cell(Col::Action).empty() &&
            ActionFromLabel(cell(Col::Action)) == Define::Action::None) {
            unknown(Col::Action, "action", "a plain line");
        }
        if (!cell(Col::Effect).empty() && cell(Col::Effect) != u"A" &&
            EffectFromLabel(cell(Col::Effect)) == Define::Effect::A) {
            unknown(Col::Effect, "effect", "A (write A, B, C or D)");
        }
        if (!cell(Col::SE).empty() && SoundEffectFromLabel(cell(Col::SE)) == SoundEffect::None) {
            unknown(Col::SE, "sound effect", "silence");
        }
        if (!cell(Col::BGM).empty() && BgmFromLabel(cell(Col::BGM)) == BgmTrack::None) {
            unknown(Col::BGM, "music", "the music playing on");
        }
        // The one finding that is a warning and not an error: an empty place still shows a
        // background, though perhaps not the one meant.
        if (cell(Col::Place).empty()) {
            Report(path, at, Column(Col::Place), false,
                   "no place: the daytime classroom shows (write 教室-昼 if that is meant)");
        } else if (cell(Col::Place) != u"教室-昼" &&
                   PlaceFromLabel(cell(Col::Place)) == Define::Place::Room_A) {
            unknown(Col::Place, "place", "the daytime classroom");
        }
    }

    // The map number is the row's index in the table, counted from 0, so with 9 rows the numbers 0
    // to 8 pass. The return keeps the lookup below in range.
    void LintMapLine(const std::filesystem::path& path, int at, int chapter, int map) {
        if (map < 0 || map >= static_cast<int>(maps.size())) {
            Report(path, at, Column(Col::Map), true,
                   "map " + std::to_string(map) + " has no row in CSVdata/Map (it has " +
                       std::to_string(maps.size()) + ")");
            return;
        }
        // Several rooms may lead to the same section; the set has each one checked and reported
        // once. In the table 0 stands for a room that leads nowhere.
        std::set<int> sections;
        for (const int section : maps[static_cast<std::size_t>(map)]) {
            if (section != 0) {
                sections.insert(section);
            }
        }
        // Because 0 is skipped above, section 0 has to be put in by hand for map 7. A script that
        // exists is not enough there: it must also have at least kFourthFloorLine lines.
        if (map == 7) {
            sections.insert(0);
            if (LinesOf(chapter, 0) < kFourthFloorLine) {
                Report(path, at, Column(Col::Map), true,
                       "map 7 leads to line " + std::to_string(kFourthFloorLine) +
                           " of section 0, which has only " + std::to_string(LinesOf(chapter, 0)) +
                           " lines");
            }
        }
        if (map == 8) {
            sections.insert(kEntranceSection);
        }
        for (const int section : sections) {
            if (!HasScript(chapter, section)) {
                Report(path, at, Column(Col::Map), true,
                       "map " + std::to_string(map) + " leads to section " +
                           std::to_string(section) + " of chapter " + std::to_string(chapter) +
                           ", which has no script");
            }
        }
    }

    // Builds resource names from the parsed values, not the labels, so a pose or face that fell
    // back is checked under the picture of its fallback.
    template <class Cell>
    void LintResources(const std::filesystem::path& path, int at, const Cell& cell,
                       const StoryData& line) {
        const auto missing = [&](Col c, const std::string& resource) {
            Report(path, at, Column(c), true, resource + " is not there under assets/");
        };
        // Must be in the order of the positions in StoryData, as the same index picks the
        // character and the column to report.
        const Col charas[] = {Col::LeftChara, Col::CenterChara, Col::RightChara};
        for (std::size_t pos = 0; pos < 3; ++pos) {
            const Define::Chara who = (*line.chara)[pos];
            if (who == Define::Chara::None) {
                continue;
            }
            // Reversed poses have no pictures of their own to look for; they are checked under the
            // pose they reverse. In the same way Ombrine_Shadow is checked under Ombrine's
            // pictures.
            Define::Pose pose = (*line.pose)[pos];
            pose = pose == Define::Pose::Default_Reverse  ? Define::Pose::Default
                   : pose == Define::Pose::Unique_Reverse ? Define::Pose::Unique
                                                          : pose;
            const std::string name =
                "Images/Character/" +
                std::string(who == Define::Chara::Ombrine_Shadow ? "Ombrine" : NameOf(who)) + "_" +
                std::string(NameOf(pose)) + "_" + std::string(NameOf((*line.face)[pos]));
            if (!Exists(name, {".png"})) {
                missing(charas[pos], name);
            }
        }
        // A place that fell back is reported as a label already.
        const bool placeFellBack =
            line.place == Define::Place::Room_A && cell(Col::Place) != u"教室-昼";
        const std::string background = "Images/BackGround/" + std::string(NameOf(line.place));
        // An empty place cell counts as fallen back too, so a missing classroom picture is
        // reported only on lines that name the classroom.
        if (!placeFellBack && !Exists(background, {".png"})) {
            missing(Col::Place, background);
        }
        const std::string cutin = engine::ToUtf8(line.cutin);
        if (line.action == Define::Action::Sprite &&
            !Exists("Images/CutSprites/" + cutin, {".png"})) {
            missing(Col::Cutin, "Images/CutSprites/" + cutin);
        }
        // These pictures are picked by a number found anywhere in the cell, so "Still03" passes
        // and "Still3" does not. A dead end knows only 03 to 05. Whether the picture file exists
        // is not checked here.
        if (line.action == Define::Action::ShowStill || line.action == Define::Action::DeadEnd) {
            const bool still = line.action == Define::Action::ShowStill;
            const std::vector<std::string> numbers =
                still ? std::vector<std::string>{"01", "02", "03", "04", "05"}
                      : std::vector<std::string>{"03", "04", "05"};
            bool named = false;
            for (const std::string& n : numbers) {
                named |= cutin.find(n) != std::string::npos;
            }
            if (!named) {
                Report(path, at, Column(Col::Cutin), true,
                       std::string(still ? "a still" : "a dead end") + " is named by its number (" +
                           (still ? "Still01 … Still05" : "DeadEnd03, DeadEnd04 or DeadEnd05") +
                           "), not " + Quoted(line.cutin));
            }
        }
        // None and NoBGM name no file. A sound or music label that is unknown also ends up as
        // None, and has been reported by LintLabels.
        if (line.se != SoundEffect::None &&
            !Exists("Sound/SE/" + std::string(NameOf(line.se)), {".ogg", ".wav"})) {
            missing(Col::SE, "Sound/SE/" + std::string(NameOf(line.se)));
        }
        if (line.bgm != BgmTrack::None && line.bgm != BgmTrack::NoBGM &&
            !Exists("Sound/BGM/" + std::string(NameOf(line.bgm)), {".ogg", ".wav"})) {
            missing(Col::BGM, "Sound/BGM/" + std::string(NameOf(line.bgm)));
        }
    }

    // The first two checks read the raw cell and need no text system; the third lays the text out
    // as the text box would.
    void LintText(const std::filesystem::path& path, int at, std::u16string_view talk,
                  Define::Action action) {
        if (!talk.empty() && (talk.back() == u'@' || talk.back() == u'＠')) {
            Report(path, at, Column(Col::TalkText), true,
                   "the text ends with a line break, which shows nothing; leave it out");
        }
        // A marker and the character after it take four places, as in "<R>あ". Fewer than four from
        // the last '<' to the end means the marker is cut off: "あ<R>" has three left and is
        // reported.
        const std::size_t marker = talk.rfind(u'<');
        if (marker != std::u16string_view::npos && talk.size() - marker < 4) {
            Report(path, at, Column(Col::TalkText), true,
                   "the text ends inside a colour marker; a marker is <R>, <C> or <G> and one "
                   "character");
        }
        // Text on a MovePlace line is not measured against the text box.
        if (text == nullptr || talk.empty() || action == Define::Action::MovePlace) {
            return;
        }
        // Measured after TranslateText, since the raw cell with its markup would take a different
        // number of lines.
        textBox->SetText(TranslateText(talk));
        // The first size it does not fit is reported; the larger ones then
        // fail too, as a rule.
        for (const ui::TextSize& size : ui::kTextSizes) {
            // Rectangle and font size both depend on the text size, and have to be set before
            // Layout is asked for.
            const float height = TextHeight(size);
            textBox->SetRect(engine::Anchor::TopLeft, 0, 0, kTextWidth, height);
            textBox->SetFontSize(size.body);
            const engine::TextLayout* layout = textBox->Layout();
            // Also keeps a line height of 0 out of the division in the message below.
            if (layout == nullptr || layout->lineHeight <= 0.0f) {
                return;
            }
            const auto shown = static_cast<float>(layout->lines.size()) * layout->lineHeight;
            // Half a unit of excess is let pass for rounding: in a height of 200, four lines of
            // 50.1 make 200.4 and fit, while four of 50.2 make 200.8 and are reported.
            if (shown > height + 0.5f) {
                Report(path, at, Column(Col::TalkText), true,
                       "the text takes " + std::to_string(layout->lines.size()) +
                           " lines at the text size " + SizeName(size) +
                           " and the text box holds " +
                           std::to_string(static_cast<int>(height / layout->lineHeight)) +
                           "; split it over two lines of the script");
                return;
            }
        }
    }

    // Only the width limits a caption: the label is 400 high, and a second line at any text size
    // is the error. A line break written into the caption counts the same as one made by wrapping.
    // As with the text box, the first size that fails is the only one reported.
    void LintChoiceText(const std::filesystem::path& path, int at, Col column,
                        std::u16string_view caption) {
        if (text == nullptr || caption.empty()) {
            return;
        }
        choice->SetText(TranslateText(caption));
        for (const ui::TextSize& size : ui::kTextSizes) {
            choice->SetFontSize(size.option);
            const engine::TextLayout* layout = choice->Layout();
            if (layout != nullptr && layout->lines.size() > 1) {
                Report(path, at, Column(column), true,
                       "the choice " + Quoted(caption) + " is too long for its button at the " +
                           "text size " + SizeName(size) +
                           "; keep it to one line (about 18 characters)");
                return;
            }
        }
    }

    std::filesystem::path assets;
    // Not owned, and may be null; LintText and LintChoiceText test it before they measure.
    engine::TextSystem* text;
    const CSVReader reader{};
    // Indexed by map number; each entry lists the section behind each room.
    std::vector<RoomSections> maps;
    engine::Widget root{"lint"};
    engine::Label* textBox = nullptr;
    engine::Label* choice = nullptr;
};

}  // namespace

// Gives for example "Map.csv:12:3: error: message", where 12 is the line and 3 the cell.
std::string Diagnostic::Text() const {
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
           (error ? "error" : "warning") + ": " + message;
}

// A folder is searched with its subfolders for .csv files; other paths go to LintFile as they are,
// in the order given. One Linter serves all paths, so the findings come back as one list.
std::vector<Diagnostic> Lint(const std::vector<std::filesystem::path>& paths,
                             const std::filesystem::path& assets, engine::TextSystem* text) {
    Linter linter(assets, text);
    for (const std::filesystem::path& path : paths) {
        if (std::filesystem::is_directory(path)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
                if (entry.is_regular_file() && entry.path().extension() == ".csv") {
                    files.push_back(entry.path());
                }
            }
            // Directory iteration has no fixed order; sorting keeps the report the same from run
            // to run.
            std::sort(files.begin(), files.end());
            for (const auto& file : files) {
                linter.LintFile(file);
            }
        } else {
            linter.LintFile(path);
        }
    }
    // A member of a local object is not moved on return by itself, so without std::move the list
    // would be copied. The linter is not used after this.
    return std::move(linter.diagnostics);
}

}  // namespace yonkai::lint

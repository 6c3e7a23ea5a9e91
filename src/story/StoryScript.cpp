/*
 * Turns the CSV script of a section into the list of lines the story plays. ReadStoryLines parses
 * the text, passes over the first row and rows with an empty first cell, and wraps each remaining
 * row in a RowReader, from which ReadLine fills one StoryData by column name. Small tables map
 * portrait positions and choices to their columns. Faulty cells are logged with their text line
 * and read as empty or 0, so a bad cell costs its value but not the line.
 */
#include "story/StoryScript.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/Log.h"
#include "platform/text/Utf.h"
#include "story/CellNumber.h"
#include "story/StoryLabels.h"

namespace yonkai {

namespace {

using Col = Define::CSVdata;

// Columns are found by casting the enum value to an index, so the enum's order has to match the
// order of the cells in the script.
constexpr std::size_t kColumnCount = MemberCount<Define::CSVdata>();

struct PortraitColumns {
    Col chara;
    Col pose;
    Col face;
};

// In Define::Pos order.
constexpr std::array<PortraitColumns, MemberCount<Define::Pos>()> kPortraitColumns{{
    {Col::LeftChara, Col::LeftPose, Col::LeftFace},
    {Col::CenterChara, Col::CenterPose, Col::CenterFace},
    {Col::RightChara, Col::RightPose, Col::RightFace},
}};

// Pointers to members let one loop in ReadLine fill the text and jump number of every choice.
struct ChoiceColumns {
    std::u16string StoryData::*text;
    int StoryData::*jumpNum;
    Col textColumn;
    Col jumpNumColumn;
};

// Choices A to D; a line reads the first ChoicesRead(action) of them.
constexpr std::array<ChoiceColumns, 4> kChoiceColumns{{
    {&StoryData::choiceA, &StoryData::choiceJumpNumA, Col::ChoiceA, Col::ChoiceJumpNumA},
    {&StoryData::choiceB, &StoryData::choiceJumpNumB, Col::ChoiceB, Col::ChoiceJumpNumB},
    {&StoryData::choiceC, &StoryData::choiceJumpNumC, Col::ChoiceC, Col::ChoiceJumpNumC},
    {&StoryData::choiceD, &StoryData::choiceJumpNumD, Col::ChoiceD, Col::ChoiceJumpNumD},
}};

// Reads the cells of one line row, reporting its faults against the row's
// text line.
class RowReader {
public:
    // A short row is reported once, here; the accessors then treat its missing cells as empty
    // without a word.
    RowReader(const CSVRow& cells, int textLine, std::string_view sourceName, engine::Log& errorLog)
        : row(cells), line(textLine), source(sourceName), log(errorLog) {
        if (row.size() < kColumnCount) {
            Report("セルが " + std::to_string(row.size()) + " 個しかありません (" +
                   std::to_string(kColumnCount) + " 個必要)。足りないセルは空として読みます");
        }
    }

    std::u16string_view Text(Col col) const {
        const auto index = static_cast<std::size_t>(col);
        return index < row.size() ? row[index] : std::u16string_view();
    }

    // A cell missing from a short row reads as 0 without a second report.
    int Number(Col col) const {
        const auto index = static_cast<std::size_t>(col);
        if (index >= row.size()) {
            return 0;
        }
        if (const auto number = ParseCellInt(row[index])) {
            return *number;
        }
        Report("列 " + std::to_string(index) + " (" + std::string(NameOf(col)) + ") の " +
               QuoteCell(row[index]) + " は 32 ビットの整数ではありません。0 として読みます");
        return 0;
    }

    // For columns that may be left blank: an empty cell is a plain 0 and never reaches the parser,
    // so it isn't reported.
    int NumberOrEmpty(Col col) const { return Text(col).empty() ? 0 : Number(col); }

private:
    void Report(const std::string& message) const {
        log.Error(std::string(source) + ":" + std::to_string(line) + ": " + message);
    }

    CSVRow row;
    int line;
    // The source name and the log are borrowed and must outlive the reader, which here lasts for a
    // single row.
    std::string_view source;
    engine::Log& log;
};

StoryData ReadLine(const RowReader& cells) {
    StoryData data;
    data.talkNum = cells.Number(Col::TalkNum);
    data.actorName = cells.Text(Col::ActorName);
    data.actor = SpeakerFromLabel(data.actorName);

    PerPosition<Define::Chara> chara{};
    PerPosition<Define::Pose> pose{};
    PerPosition<Define::Face> face{};
    for (std::size_t pos = 0; pos < kPortraitColumns.size(); ++pos) {
        chara[pos] = PortraitFromLabel(cells.Text(kPortraitColumns[pos].chara));
        pose[pos] = PoseFromLabel(cells.Text(kPortraitColumns[pos].pose));
        face[pos] = FaceFromLabel(cells.Text(kPortraitColumns[pos].face));
    }
    // Held as shared constants, so copies of a line share one set of arrays and none can change
    // another's portraits.
    data.chara = std::make_shared<const PerPosition<Define::Chara>>(chara);
    data.pose = std::make_shared<const PerPosition<Define::Pose>>(pose);
    data.face = std::make_shared<const PerPosition<Define::Face>>(face);

    data.talkText = cells.Text(Col::TalkText);
    data.action = ActionFromLabel(cells.Text(Col::Action));
    // Needs the action read just before. For actions that don't jump, the cell is left unread, so
    // stray text in it raises no report.
    data.jumpNum = ReadsJumpNum(data.action) ? cells.Number(Col::JumpNum) : 0;
    data.checkFlag = cells.Text(Col::CheckFlag);
    data.cutin = cells.Text(Col::Cutin);
    data.effect = EffectFromLabel(cells.Text(Col::Effect));
    data.se = SoundEffectFromLabel(cells.Text(Col::SE));
    data.bgm = BgmFromLabel(cells.Text(Col::BGM));

    // With a count of 2 only choices A and B are read, and C and D keep their defaults. The count
    // must not exceed the four entries of the table.
    const int choices = ChoicesRead(data.action);
    for (int k = 0; k < choices; ++k) {
        const ChoiceColumns& choice = kChoiceColumns[static_cast<std::size_t>(k)];
        data.*choice.text = cells.Text(choice.textColumn);
        data.*choice.jumpNum = cells.Number(choice.jumpNumColumn);
    }

    data.item = cells.Text(Col::Item);
    data.place = PlaceFromLabel(cells.Text(Col::Place));
    data.gotFlag = cells.Text(Col::GotFlag);
    data.map = cells.NumberOrEmpty(Col::Map);
    return data;
}

}  // namespace

std::vector<StoryData> ReadStoryLines(std::u16string_view script, const CSVReader& reader,
                                      std::string_view sourceName, engine::Log& log) {
    // Runs parallel to the rows and gives the text line of each, so that reports point at the
    // right place in the script.
    std::vector<int> rowLines;
    const CSVRows rows = reader.ParseCSV(script, rowLines);
    std::vector<StoryData> lines;
    lines.reserve(rows.size());
    // Starts at 1 to pass over the heading row; a script with no further rows gives an empty list.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].front().empty()) {
            continue;
        }
        lines.push_back(ReadLine(RowReader(rows[i], rowLines[i], sourceName, log)));
    }
    return lines;
}

}  // namespace yonkai

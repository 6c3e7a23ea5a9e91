/*
 * Holds the linter to two promises: a script with one planted mistake gives exactly one
 * diagnostic, at the right line and column, and the shipped game gives none. For each planted
 * case, Line builds the faulty row, the test writes it with a minimal assets folder into a
 * temporary directory, and Lint reads that back from disk. The surrounding data has to stay free
 * of findings, since a second diagnostic would fail the case.
 */
#include "Lint.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Log.h"
#include "platform/text/TextSystem.h"
#include "story/ScriptText.h"
#include "support/TempDir.h"

namespace {

using Col = yonkai::Define::CSVdata;
using story_testing::ScriptRow;

std::unique_ptr<engine::TextSystem> Fonts() {
    // Static, so that the log outlives the text system handed to the caller.
    static engine::Log log;
    std::string error;
    return engine::TextSystem::Create(log, error);
}

// A line of the shipped game's kind with one cell changed, so that each case
// shows one mistake.
std::string Line(const char* n, std::initializer_list<std::pair<Col, std::string_view>> cells) {
    std::vector<std::pair<Col, std::string_view>> all = {
        {Col::TalkNum, n}, {Col::TalkText, "ふつうの行"}, {Col::Place, "廊下-夜"}};
    // A column already in the row is overwritten and a new one is appended, so no column appears
    // twice. {Col::Place, ""} blanks the default place, while {Col::Action, "E"} would add a
    // fourth cell beside the three defaults.
    for (const auto& cell : cells) {
        bool replaced = false;
        for (auto& [column, text] : all) {
            if (column == cell.first) {
                text = cell.second;
                replaced = true;
            }
        }
        if (!replaced) {
            all.push_back(cell);
        }
    }
    return ScriptRow(all);
}

TEST(Lint, EachMistakeIsReportedAtItsLineAndColumnWithWhatToDo) {
    const std::string longText(300, 'x');
    struct Case {
        std::string row;
        // Counted from 1. For a row cut short it is the first cell that is absent: "2,,," has 4
        // cells, so 5.
        int column;
        const char* says;
    };
    const Case cases[] = {
        {Line("2", {{Col::ActorName, "Tirell"}}), 2, "unknown speaker \"Tirell\""},
        {Line("2", {{Col::LeftChara, "Tirel"}, {Col::LeftFace, "笑"}}), 5, "unknown face"},
        {Line("2", {{Col::Place, "廊下-朝"}}), 29, "unknown place"},
        {Line("2", {{Col::Action, "ジャンプ"}}), 13, "unknown action"},
        {Line("2", {{Col::BGM, "Tirelの歌"}}), 19, "unknown music"},
        {Line("2", {{Col::Effect, "E"}}), 17, "unknown effect"},
        {Line("2", {{Col::Place, ""}}), 29, "no place"},
        {Line("x2", {}), 1, "is not a whole number"},
        {"2,,,", 5, "the row has 4 cells"},
        {Line("2", {{Col::Action, "会話番号ジャンプ"}, {Col::JumpNum, "9"}}), 14,
         "not a line of this section"},
        {Line("2", {{Col::Action, "選択肢2"},
                    {Col::ChoiceA, "右"},
                    {Col::ChoiceJumpNumA, "1"},
                    {Col::ChoiceB, "左"},
                    {Col::ChoiceJumpNumB, "7"}}),
         23, "the choice's line 7"},
        {Line("2", {{Col::Action, "セクション遷移"}, {Col::JumpNum, "5"}}), 14,
         "section 5 of chapter 0 has no script"},
        {Line("2", {{Col::Action, "ワールドマップ"}, {Col::Map, "4"}}), 31, "map 4 has no row"},
        {Line("2", {{Col::Action, "ワールドマップ"}, {Col::Map, "0"}}), 31,
         "leads to section 6 of chapter 0, which has no script"},
        {Line("2", {{Col::Action, "画像カットイン"}, {Col::Cutin, "letter"}}), 16,
         "Images/CutSprites/letter is not there"},
        {Line("2", {{Col::Action, "スチル表示"}, {Col::Cutin, "Still9"}}), 16,
         "a still is named by its number"},
        {Line("2", {{Col::TalkText, "赤い<R"}}), 12, "ends inside a colour marker"},
        {Line("2", {{Col::TalkText, "改行で終わる@"}}), 12, "ends with a line break"},
        {Line("2", {{Col::TalkText, longText}}), 12, "the text box holds"},
        {Line("2", {{Col::Action, "選択肢2"},
                    {Col::ChoiceA, longText},
                    {Col::ChoiceJumpNumA, "1"},
                    {Col::ChoiceB, "左"},
                    {Col::ChoiceJumpNumB, "1"}}),
         20, "too long for its button"},
    };
    const auto fonts = Fonts();
    ASSERT_NE(fonts, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // A new folder for each case, so no file of an earlier case can change the result.
        testing_support::TempDir assets;
        std::filesystem::create_directories(assets / "CSVdata");
        std::filesystem::create_directories(assets / "Images/BackGround");
        // The pictures are empty files: they are there for their names, and their content must not
        // bring a finding of its own.
        std::ofstream(assets / "Images/BackGround/Corridor_N.png") << "";
        std::filesystem::create_directories(assets / "Images/Character");
        std::ofstream(assets / "Images/Character/Tirel_Default_Normal.png") << "";
        // One map row, map0, with 55 values numbered from 0: value 20 is 6 and the others are 0.
        // That is why map 4 has no row, and why map 0 leads to section 6, for which no script is
        // written.
        std::ofstream(assets / "CSVdata/Map.csv") << "Map\nmap0," << std::string(5, ' ') << "0" <<
            [] {
                std::string cells;
                for (int i = 1; i < 55; ++i) {
                    cells += i == 20 ? ",6" : ",0";
                }
                return cells;
            }() << "\n";
        const auto script = assets / "CSVdata/Chapter0 - Section0.csv";
        std::ofstream(script) << "header\n" << Line("1", {}) << "\n" << c.row << "\n";
        const auto found = yonkai::lint::Lint({script}, assets.Path(), fonts.get());
        // Stops the test on any other count, because the checks below read found[0].
        ASSERT_EQ(found.size(), 1u) << (found.empty() ? "" : found[0].Text());
        EXPECT_EQ(found[0].line, 3);
        EXPECT_EQ(found[0].column, c.column) << found[0].Text();
        EXPECT_NE(found[0].message.find(c.says), std::string::npos) << found[0].Text();
    }
}

TEST(Lint, TheShippedGameIsClean) {
    const auto fonts = Fonts();
    const auto found = yonkai::lint::Lint({YONKAI_GAME_ASSETS}, YONKAI_GAME_ASSETS, fonts.get());
    // Comparing the texts instead of a count makes a failure print each finding.
    std::vector<std::string> texts;
    for (const auto& diagnostic : found) {
        texts.push_back(diagnostic.Text());
    }
    EXPECT_EQ(texts, std::vector<std::string>{});
}

}  // namespace

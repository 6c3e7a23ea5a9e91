/*
 * Runs the soak tool on small games whose outcome is known in advance: one that ends properly, one
 * that jumps to a section with no script, and one that circles forever. Each script goes through
 * WithAChoice into a OneSectionGame on disk, Soak plays it, and the report must show the planted
 * problem or, for the first game, nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Soak.h"
#include "SoakReport.h"
#include "story/ScriptText.h"
#include "tools/OneSectionGame.h"

namespace {

using Col = yonkai::Define::CSVdata;
using story_testing::Narration;
using story_testing::Script;
using story_testing::ScriptRow;

// A game of one section: a line, a choice, and after it the rows under test.
std::string WithAChoice(const std::string& afterTheChoice) {
    return Script({
        Narration("1", "夜の校舎。"),
        ScriptRow({{Col::TalkNum, "2"},
                   {Col::TalkText, "どうする？"},
                   {Col::Action, "選択肢2"},
                   {Col::ChoiceA, "進む"},
                   {Col::ChoiceJumpNumA, "3"},
                   {Col::ChoiceB, "戻る"},
                   {Col::ChoiceJumpNumB, "3"}}),
        afterTheChoice,
    });
}

std::string DeadEnd(std::string_view n) {
    return ScriptRow({{Col::TalkNum, n},
                      {Col::TalkText, "そこで記憶は途切れた。"},
                      {Col::Action, "デッドエンド"},
                      {Col::Cutin, "DeadEnd03"}});
}

// One planted game and what its report must say; with both expectations null the report must be
// clean.
struct Case {
    const char* name;
    std::string afterTheChoice;
    const char* error;  // part of the error line reported, or null for none
    const char* lock;   // part of the lock reported, or null for none
};

TEST(Soak, FindsAPlantedErrorOrLockAndPassesACleanGame) {
    const std::vector<Case> cases = {
        {"clean", Narration("3", "足音が近づく。") + "\n" + DeadEnd("4"), nullptr, nullptr},
        {"a section that is not there",
         ScriptRow({{Col::TalkNum, "3"},
                    {Col::TalkText, "階段を上がる。"},
                    {Col::Action, "セクション遷移"},
                    {Col::JumpNum, "9"}}) +
             "\n" + DeadEnd("4"),
         "Chapter0 - Section9", nullptr},
        {"two lines that jump to each other",
         ScriptRow({{Col::TalkNum, "3"},
                    {Col::TalkText, "また同じ廊下だ。"},
                    {Col::Action, "会話番号ジャンプ"},
                    {Col::JumpNum, "4"}}) +
             "\n" +
             ScriptRow({{Col::TalkNum, "4"},
                        {Col::TalkText, "廊下は続いている。"},
                        {Col::Action, "会話番号ジャンプ"},
                        {Col::JumpNum, "3"}}),
         nullptr, "no ending within"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Lives until the end of the loop body, and its temporary folder with it, so the assets
        // are there for the whole soak.
        const tools_testing::OneSectionGame game(WithAChoice(test.afterTheChoice));
        const yonkai::soak::SoakReport report = yonkai::soak::Soak(
            {.assets = game.Assets(),
             .frames = 8000,
             .seed = 7,
             .loopSeconds = 120.0});

        // The full report goes into the trace, so a failed check shows what the run found.
        std::ostringstream printed;
        yonkai::soak::PrintSoakReport(report, printed);
        SCOPED_TRACE(printed.str());
        // Errors must be absent only in the clean case. With a planted error one match is enough,
        // as others may come with it, and the case that expects just a lock leaves the errors
        // unchecked here.
        if (test.error == nullptr && test.lock == nullptr) {
            EXPECT_TRUE(report.errors.empty());
        } else if (test.error != nullptr) {
            EXPECT_TRUE(std::any_of(report.errors.begin(), report.errors.end(),
                                    [&](const yonkai::soak::Fault& fault) {
                                        return fault.what.find(test.error) != std::string::npos;
                                    }));
        }
        if (test.lock == nullptr) {
            EXPECT_TRUE(report.locks.empty());
            EXPECT_TRUE(report.MemoryJudged());
        } else {
            // Exactly one lock, however often the two lines repeat; stopping here also keeps
            // front() off an empty list.
            ASSERT_EQ(report.locks.size(), 1u);
            EXPECT_NE(report.locks.front().what.find(test.lock), std::string::npos);
        }
        EXPECT_EQ(report.Clean(), test.error == nullptr && test.lock == nullptr);
        // A run that never pressed anything could not have got past the choice, so its result
        // would prove nothing.
        EXPECT_GT(report.inputs, 0u);
    }
}

}  // namespace

/*
 * Runs the explorer on a small made-up game and checks its report: the loop with no way out, the
 * input that leads there, the ending on the other path, and no errors or unreached lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "ExploreReport.h"
#include "Explorer.h"
#include "story/ScriptText.h"
#include "tools/OneSectionGame.h"

namespace {

using Col = yonkai::Define::CSVdata;
using story_testing::Narration;
using story_testing::Script;
using story_testing::ScriptRow;

// A game of one section: a choice whose first option leads into two lines
// that jump to each other for ever, and whose second ends in a dead end.
std::string LockedStory() {
    return Script({
        Narration("1", "夜の校舎。"),
        ScriptRow({{Col::TalkNum, "2"},
                   {Col::TalkText, "どうする？"},
                   {Col::Action, "選択肢2"},
                   {Col::ChoiceA, "進む"},
                   {Col::ChoiceJumpNumA, "3"},
                   {Col::ChoiceB, "戻る"},
                   {Col::ChoiceJumpNumB, "5"}}),
        Narration("3", "廊下は続いている。"),
        ScriptRow({{Col::TalkNum, "4"},
                   {Col::TalkText, "また同じ廊下だ。"},
                   {Col::Action, "会話番号ジャンプ"},
                   {Col::JumpNum, "3"}}),
        ScriptRow({{Col::TalkNum, "5"},
                   {Col::TalkText, "そこで記憶は途切れた。"},
                   {Col::Action, "デッドエンド"},
                   {Col::Cutin, "DeadEnd03"}}),
    });
}

TEST(Explorer, ReportsTheLockWithTheInputThatReachesItAndTheEndingOfTheOtherPath) {
    const tools_testing::OneSectionGame game(LockedStory());
    const yonkai::explore::Report report = yonkai::explore::Explore({.assets = game.Assets()});

    // The printed report is attached to each failure below, so a broken check shows everything
    // that was found.
    std::ostringstream printed;
    yonkai::explore::PrintReport(report, printed);
    SCOPED_TRACE(printed.str());
    // Stops here if the count is wrong, since front on an empty list is undefined.
    ASSERT_EQ(report.locks.size(), 1u);
    const yonkai::explore::Finding& lock = report.locks.front();
    EXPECT_NE(lock.what.find("round and round"), std::string::npos) << lock.what;
    // Only the start and the choice are listed; stepping through plain lines adds no entry.
    EXPECT_EQ(lock.input, (std::vector<std::string>{"new game", "choose 「進む」"}));
    EXPECT_EQ(report.endings, (std::set<std::string>{"dead end DeadEnd03"}));
    // The streamed text is evaluated only when the check fails, so front is not called on an empty
    // list.
    EXPECT_TRUE(report.errors.empty()) << report.errors.front().what;
    EXPECT_TRUE(report.unreached.empty()) << report.unreached.front();
    EXPECT_FALSE(report.Clean());
}

}  // namespace

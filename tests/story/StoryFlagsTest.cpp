/*
 * Checks how lines store flags in the preferences and how check lines branch on them. A gained
 * flag is kept under FLAG followed by its name, so FLAG12 becomes FLAGFLAG12, while the room count
 * and the once flag use the plain name. A check that holds goes to the line in JumpNum, and one
 * that fails goes to the next line. Such lines leave without a tap, one frame after they are
 * shown, so the tests run a frame before they look.
 */
#include <gtest/gtest.h>

#include "map/MapManager.h"
#include "story/ScriptText.h"
#include "story/StoryScene.h"

namespace {

using story_testing::Narration;
using story_testing::Script;
using story_testing::StoryScene;
using Col = yonkai::Define::CSVdata;

// The jump is the target when the check holds. The text stays empty because a line that leaves at
// once is not typed.
std::string Check(std::string_view n, std::string_view flag, std::string_view jump) {
    return Narration(
        n, "", {{Col::Action, "フラグチェック"}, {Col::CheckFlag, flag}, {Col::JumpNum, jump}});
}

TEST(StoryFlags, AShownLineGainsItsFlagUnderFlagAndItsNameAsAnErrorLine) {
    StoryScene scene({Script({Narration("1", "鍵を拾った", {{Col::GotFlag, "FLAG12"}})})});
    EXPECT_EQ(scene.Harness().Prefs().GetInt("FLAGFLAG12"), 1);
    // Message and level have to match on the same log line, so finding the text at another level
    // is not enough.
    bool sawErrorLevel = false;
    for (const auto& line : scene.Harness().Lines()) {
        sawErrorLevel |=
            line.message == "FLAG12フラグ獲得" && line.level == engine::LogLevel::Error;
    }
    EXPECT_TRUE(sawErrorLevel);
}

TEST(StoryFlags, ALineThatLeavesAtOnceDoesNotGainItsFlag) {
    StoryScene scene({Script(
        {Narration(
             "1", "",
             {{Col::Action, "会話番号ジャンプ"}, {Col::JumpNum, "2"}, {Col::GotFlag, "FLAG20"}}),
         Narration("2", "着いた")})});
    scene.RunFrames(2);
    EXPECT_EQ(scene.Story().nowTalkNum, 1);
    // Asks for the key and not for its value, so that even a stored 0 would count as written.
    EXPECT_FALSE(scene.Harness().Prefs().HasKey("FLAGFLAG20"));
}

TEST(StoryFlags, AJumpShowsItsLineOneFrameLaterWithoutATap) {
    std::initializer_list<std::string> rows = {
        Narration("1", "", {{Col::Action, "会話番号ジャンプ"}, {Col::JumpNum, "40"}})};
    std::string script = Script(rows);
    for (int n = 2; n <= 45; ++n) {
        script += Narration(std::to_string(n), "行" + std::to_string(n)) + "\n";
    }
    StoryScene scene({script});
    EXPECT_EQ(scene.Story().nowTalkNum, 0);
    scene.RunFrames(1);
    EXPECT_EQ(scene.Story().nowTalkNum, 39);
    EXPECT_EQ(scene.ShownText(), u"行");
}

TEST(StoryFlags, FlagChecksReadTheGainedFlagTheRoomCountAndTheOnceFlag) {
    struct Case {
        const char* what;
        const char* flag;
        // Fills the preferences before the scene starts, because the check is the first line and
        // would otherwise read them too early. It is left empty when nothing has to be stored.
        std::function<void(engine::PreferencesStore&)> prepare;
        bool holds;
    };
    // FLAG5 is looked up as a gained flag, under FLAGFLAG5. FLAG1 is looked up as a count under
    // its plain name and holds at 3 but not at 2. The last case stores FLAGFLAG1, which must not
    // stand in for that count.
    const Case cases[] = {
        {"a flag never gained", "FLAG5", {}, false},
        {"a gained flag", "FLAG5", [](engine::PreferencesStore& p) { p.SetInt("FLAGFLAG5", 1); },
         true},
        {"two rooms counted", "FLAG1", [](engine::PreferencesStore& p) { p.SetInt("FLAG1", 2); },
         false},
        {"three rooms counted", "FLAG1", [](engine::PreferencesStore& p) { p.SetInt("FLAG1", 3); },
         true},
        {"the gained flag FLAG1 is not the count", "FLAG1",
         [](engine::PreferencesStore& p) { p.SetInt("FLAGFLAG1", 1); }, false},
    };
    for (const Case& c : cases) {
        StoryScene scene(
            {Script({Check("1", c.flag, "3"), Narration("2", "外れ"), Narration("3", "当たり")}),
             {},
             {},
             c.prepare});
        scene.RunFrames(1);
        EXPECT_EQ(scene.Story().nowTalkNum, c.holds ? 2 : 1) << c.what;
        EXPECT_TRUE(scene.Story().canTap) << c.what;
    }
}

TEST(StoryFlags, TheOnceFlagFailsTheFirstTimeAndHoldsAfter) {
    StoryScene scene(
        {Script({Check("1", "FLAG3", "3"), Narration("2", "一回目"), Check("3", "FLAG3", "5"),
                 Narration("4", "二回目は外れない"), Narration("5", "二回目")})});
    scene.RunFrames(1);
    EXPECT_EQ(scene.Story().nowTalkNum, 1);
    EXPECT_EQ(scene.Harness().Prefs().GetInt("FLAG3"), 1);
    scene.ReachLine(4);
}

TEST(StoryFlags, AnExplorationCheckMarksTheRoomAndJumpsTheSecondTime) {
    StoryScene scene({Script(
        {Narration("1", "", {{Col::Action, "未探索チェック"}, {Col::JumpNum, "4"}}),
         Narration("2", "初めての部屋", {{Col::Action, "会話番号ジャンプ"}, {Col::JumpNum, "1"}}),
         Narration("3", "使われない"), Narration("4", "もう来た部屋"), Narration("5", "その次")})});
    auto& map = *scene.Harness().CurrentScene().FindComponent<yonkai::MapManager>();
    EXPECT_EQ(map.nowMap, 0);
    scene.RunFrames(1);
    EXPECT_EQ(scene.Harness().Prefs().GetInt("MAP0CookRoom"), 1)
        << "the first visit marks the room";
    EXPECT_EQ(scene.Story().nowTalkNum, 1);
    // Frame 1 shows the jump line, which goes back to the check at frame 2.
    // Explored now: 51 fade steps of 0.02 (frames 2 to 52), a frame at 53,
    // then the target line is shown at 54. A tap during the fade changes
    // nothing: it would skip the target line.
    while (scene.Harness().Frame() < 53) {
        scene.RunFrames(1);
        if (scene.Harness().Frame() == 20) {
            scene.Story().TapAction();
        }
    }
    // The text is still empty one frame before the target is due, so the next frame fixes its
    // arrival exactly.
    EXPECT_EQ(scene.ShownText(), u"");
    scene.RunFrames(1);
    EXPECT_EQ(scene.Story().nowTalkNum, 3);
    EXPECT_EQ(scene.ShownText(), u"も");
    EXPECT_TRUE(scene.Harness().Logged("探索済み"));
}

TEST(StoryFlags, AJumpToALineTheSectionDoesNotHaveStaysPut) {
    StoryScene scene(
        {Script({Narration("1", "前の行"),
                 Narration("2", "", {{Col::Action, "会話番号ジャンプ"}, {Col::JumpNum, "99"}}),
                 Narration("3", "次の行")})});
    scene.ReachLine(1);
    // Three frames would show a jump that is tried again in each frame, as that would log more
    // than one error.
    scene.RunFrames(3);
    EXPECT_EQ(scene.Harness().ErrorCount(), 1u);
    EXPECT_TRUE(scene.Story().canTap) << "still responsive";
    scene.Story().TapAction();
    EXPECT_EQ(scene.Story().nowTalkNum, 2);
}

}  // namespace

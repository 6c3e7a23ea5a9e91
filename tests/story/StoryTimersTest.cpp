#include <gtest/gtest.h>

#include "story/ScriptText.h"
#include "story/StoryScene.h"
#include "system/SystemManager.h"

namespace {

using story_testing::Script;
using story_testing::ScriptRow;
using story_testing::StoryScene;
using Col = yonkai::Define::CSVdata;

std::string Line(std::string_view n, std::string_view text, std::string_view action = {}) {
    return ScriptRow({{Col::TalkNum, n},
                      {Col::ActorName, "Tirel"},
                      {Col::TalkText, text},
                      {Col::Action, action}});
}

// How many frames of 1/60 s the timer adds up, in the player's float
// arithmetic, before it is strictly past `limit`.
int FramesToPass(float limit) {
    const float frame = static_cast<float>(1.0 / 60.0);
    float delta = 0.0f;
    int frames = 0;
    while (!(delta > limit)) {
        delta += frame;
        ++frames;
    }
    return frames;
}

yonkai::SystemManager& System(StoryScene& scene) {
    return *scene.Harness().CurrentScene().FindComponent<yonkai::SystemManager>();
}

TEST(StoryTimers, AutoAdvancesInTheFirstFrameAfterTheWaitHasPassedSinceTypingEnded) {
    StoryScene scene({Script({Line("1", "あ"), Line("2", "い"), Line("3", "う")})});
    System(scene).isAutoMode = true;
    // Typed at frame 0; the step at frame 3 finds the text complete and the
    // line is done a frame later, at frame 4.
    scene.RunFrames(4);
    EXPECT_FALSE(scene.Story().autoWait);
    const int frames = FramesToPass(1.0f);
    scene.RunFrames(frames - 1);
    EXPECT_EQ(scene.Story().nowTalkNum, 0);
    scene.RunFrames(1);
    EXPECT_EQ(scene.Story().nowTalkNum, 1);
    EXPECT_TRUE(scene.Story().autoWait);
}

TEST(StoryTimers, SkipTapsEveryTenthOfASecondWhateverTheLineIsDoing) {
    StoryScene scene(
        {Script({Line("1", "長い長い一行目のテキスト"), Line("2", "い"), Line("3", "う")})});
    System(scene).isSkipMode = true;
    const int interval = FramesToPass(0.1f);
    scene.RunFrames(interval);
    EXPECT_EQ(scene.Story().nowTalkNum, 0) << "the first tap finishes the typing";
    scene.RunFrames(interval);
    EXPECT_EQ(scene.Story().nowTalkNum, 1) << "the second moves on";
}

TEST(StoryTimers, WithAutoAndSkipBothOnOnlyAutoCounts) {
    StoryScene scene({Script({Line("1", "長い長い一行目のテキスト"), Line("2", "い")})});
    System(scene).isAutoMode = true;
    System(scene).isSkipMode = true;
    scene.RunFrames(FramesToPass(0.1f) * 2);
    EXPECT_EQ(scene.Story().nowTalkNum, 0);
    EXPECT_EQ(scene.Story().state, yonkai::StoryState::PlayingText)
        << "no skip tap finished the typing";
}

// A typed-out line waiting for a tap leaves the loop free to sleep for more
// than a frame; the auto and skip timers say when their tap is due.
TEST(StoryTimers, AFinishedLineIsDueOnlyWhenATimerIsOn) {
    StoryScene scene({Script({Line("1", "長い長い一行目のテキスト"), Line("2", "い")})});
    scene.RunFrames(2);
    EXPECT_LE(scene.Harness().Loop().IdleSeconds(), 1.0 / 60.0 + 1e-9)
        << "at the default speed the next letter is due within a frame";
    scene.FinishTyping();
    scene.RunFrames(2);
    EXPECT_EQ(scene.Story().SecondsUntilDue(), engine::kNothingDue);
    EXPECT_GT(scene.Harness().Loop().IdleSeconds(), 1.0 / 60.0);

    System(scene).isAutoMode = true;
    scene.RunFrames(6);
    EXPECT_NEAR(scene.Story().SecondsUntilDue(), 1.0 - 6.0 / 60.0, 1e-5);
    System(scene).isAutoMode = false;
    System(scene).isSkipMode = true;
    EXPECT_LE(scene.Story().SecondsUntilDue(), 0.1);
}

TEST(StoryTimers, ATimerTapThatFindsTapsBlockedIsLost) {
    StoryScene scene({Script({Line("1", "あ", "画像カットイン"), Line("2", "い")}), {}, {}});
    System(scene).isAutoMode = true;
    scene.RunFrames(4 + FramesToPass(1.0f));
    EXPECT_EQ(scene.Story().nowTalkNum, 0);
    EXPECT_TRUE(scene.Story().autoWait) << "the lost tap paused the timer";
    scene.RunFrames(300);
    EXPECT_EQ(scene.Story().nowTalkNum, 0);
    scene.Harness().Press("SpriteCut");
    scene.RunFrames(1);
    EXPECT_EQ(scene.Story().nowTalkNum, 1) << "closing the cut-in moves on";
}

}  // namespace

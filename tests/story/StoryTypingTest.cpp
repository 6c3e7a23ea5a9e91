/*
 * Checks how a line of dialogue is typed out: when each piece of text appears, how colour and line
 * break markers are stepped over, what a tap does during typing, and which colour and name box go
 * with a speaker. The tests run a scene frame by frame and compare the shown text with what was
 * there before. The first unit is on screen as soon as a line is shown, so the waits are counted
 * from there.
 */
#include <gtest/gtest.h>

#include "platform/widgets/Label.h"
#include "story/ScriptText.h"
#include "story/StoryScene.h"

namespace {

using story_testing::Script;
using story_testing::ScriptRow;
using story_testing::StoryScene;
using yonkai::StoryState;
using Col = yonkai::Define::CSVdata;

// Every row carries the number 1, even in scripts of several lines. The tests go by nowTalkNum,
// the row's position counted from 0, so the repeated number does no harm.
std::string Line(std::string_view speaker, std::string_view text) {
    return ScriptRow({{Col::TalkNum, "1"}, {Col::ActorName, speaker}, {Col::TalkText, text}});
}

// The frames (counted from the scene's start) at which the shown text changed.
std::vector<std::pair<std::uint64_t, std::u16string>> Steps(StoryScene& scene, int frames) {
    // The first entry is the text already shown before a frame has run, so this has to be called
    // straight after the scene is built for frame 0 to be right. Frames without a change add
    // nothing.
    std::vector<std::pair<std::uint64_t, std::u16string>> steps{{0, scene.ShownText()}};
    for (int i = 0; i < frames; ++i) {
        scene.RunFrames(1);
        if (scene.ShownText() != steps.back().second) {
            steps.emplace_back(scene.Harness().Frame(), scene.ShownText());
        }
    }
    return steps;
}

// One step waits 0.05 s divided by the text speed, and a wait ends on a whole frame: at speed 2 it
// is 0.025 s, or 1.5 frames, which becomes 2. Twelve frames leave room for all three units at both
// speeds.
TEST(StoryTyping, OneUnitAtOnceThenOneStepPerWaitAtTheTextSpeed) {
    struct Case {
        float speed;
        std::vector<std::uint64_t> stepFrames;  // 0.05 s is 3 frames, 0.025 s rounds up to 2
    };
    for (const Case& c : {Case{1.0f, {0, 3, 6}}, Case{2.0f, {0, 2, 4}}}) {
        StoryScene scene(
            {Script({Line("Tirel", "あいう")}), {}, {}, [&](engine::PreferencesStore& prefs) {
                 prefs.SetFloat("TEXT_SPEED", c.speed);
             }});
        const auto steps = Steps(scene, 12);
        // Stops the test here on a wrong count, since the loop below indexes stepFrames with the
        // same index.
        ASSERT_EQ(steps.size(), 3u) << "speed " << c.speed;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].first, c.stepFrames[i]) << "speed " << c.speed << " step " << i;
        }
        EXPECT_EQ(steps[2].second, u"あいう");
        EXPECT_EQ(scene.Story().state, StoryState::Idle);
    }
}

// The line break takes the whole colour marker along with it, so the five units @<R>x appear
// together and the seven units of the text need three steps.
TEST(StoryTyping, AMarkerAndItsUnitAreOneStep) {
    StoryScene scene({Script({Line("Tirel", "a@<R>xb")})});
    const auto steps = Steps(scene, 12);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].second, u"a");
    EXPECT_EQ(steps[1].second, u"a\n<color=red>x</color>");
    EXPECT_EQ(steps[2].second, u"a\n<color=red>x</color>b");
}

// The first tap does not cut the running wait short. That wait is 3 frames long, so after the one
// frame before the tap two more are needed until the rest of the text appears at once.
TEST(StoryTyping, ATapFinishesWithinOneStepAndTheNextTapAdvances) {
    StoryScene scene(
        {Script({Line("Tirel", "最初の行は長い<C>xテキスト"), Line("Tirel", "二行目")})});
    scene.RunFrames(1);
    scene.Story().TapAction();
    EXPECT_EQ(scene.Story().nowTalkNum, 0) << "a tap while typing does not advance";
    scene.RunFrames(2);  // the wait of the step under way ends
    EXPECT_EQ(scene.ShownText(), u"最初の行は長い<color=cyan>x</color>テキスト");
    EXPECT_EQ(scene.Story().state, StoryState::Idle);
    EXPECT_TRUE(scene.Harness().Logged("割り込み"));
    scene.Story().TapAction();
    EXPECT_EQ(scene.Story().nowTalkNum, 1);
    EXPECT_EQ(scene.ShownText(), u"二");
}

// The state is Idle from the start, so it cannot tell whether the line is completed; autoWait
// turning false one frame later does.
TEST(StoryTyping, AnEmptyTextEndsAFrameLaterWithoutTyping) {
    StoryScene scene({Script({Line("Tirel", ""), Line("Tirel", "次")})});
    EXPECT_EQ(scene.Story().state, StoryState::Idle);
    EXPECT_TRUE(scene.Story().autoWait);
    scene.RunFrames(1);
    EXPECT_FALSE(scene.Story().autoWait) << "the line was completed";
    EXPECT_EQ(scene.ShownText(), u"");
}

// Narration keeps the colour of the line before it: magenta after the
// system, white after anyone else.
TEST(StoryTyping, NarrationKeepsTheColourOfTheLineBefore) {
    StoryScene scene({Script({Line("システム", "保存しました"), Line("", "静かだ"),
                              Line("Tirel", "ねえ"), Line("", "返事はない")})});
    // Taps forward until the given line is reached and never goes back, so the calls must be made
    // in rising order of line.
    const auto colourAfterTaps = [&](int line) {
        while (scene.Story().nowTalkNum < line) {
            scene.FinishTyping();
            scene.RunFrames(1);
            scene.Story().TapAction();
        }
        return scene.Story().talkText->GetColor();
    };
    const engine::Color magenta{1, 0, 1, 1};
    EXPECT_EQ(colourAfterTaps(0), magenta);
    EXPECT_FALSE(scene.Story().nameBox->IsShown());
    EXPECT_EQ(colourAfterTaps(1), magenta);
    EXPECT_EQ(colourAfterTaps(2), engine::Color::White());
    EXPECT_TRUE(scene.Story().nameBox->IsShown());
    EXPECT_EQ(scene.Story().actorNameLabel->Text(), "Tirel");
    EXPECT_EQ(colourAfterTaps(3), engine::Color::White());
    EXPECT_FALSE(scene.Story().nameBox->IsShown());
}

}  // namespace

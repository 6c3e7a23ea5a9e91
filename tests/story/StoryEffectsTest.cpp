/*
 * Measures the timed effects of script lines frame by frame: fades, outs and ins, captions,
 * pauses, portrait fades and dead ends. Trace reads a value once before each frame it runs, counts
 * rises and falls and stops when a condition holds. The counts give the length of the moving
 * parts, and the rest of the frame count is the time held, at 60 frames a second. A change to a
 * step size or a hold therefore shows up as a different number here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/widgets/GroupFader.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/StageSprite.h"
#include "story/ScriptText.h"
#include "story/StoryScene.h"

namespace {

using story_testing::Script;
using story_testing::Spoken;
using story_testing::StoryScene;
using Col = yonkai::Define::CSVdata;

// How a value moved frame by frame: in how many frames it rose and in how
// many it fell, from the effect's first step (the frame the line was shown)
// up to the frame in which `done` first held.
struct Steps {
    int up = 0;
    int down = 0;
    // The harness's own frame number, not a count of samples. The two agree only while the trace
    // begins at frame 0.
    std::uint64_t doneFrame = 0;
};

// The effect's first step has already run when a trace begins, so the caller passes the value from
// before it. With 0 as the start of a fade, the first sample already counts as a rise. Since value
// is called once for each sampled frame, callers also use it to tap in those frames.
Steps Trace(StoryScene& scene, float before, const std::function<float()>& value,
            const std::function<bool()>& done) {
    Steps steps;
    float last = before;
    // The condition is tested before the value is read, so the frame in which it first holds is
    // not sampled. If it never holds, the limit ends the loop and the frame check fails instead of
    // the test hanging.
    for (int frame = 0; frame < 1000 && !done(); ++frame) {
        const float now = value();
        steps.up += now > last ? 1 : 0;
        steps.down += now < last ? 1 : 0;
        last = now;
        scene.RunFrames(1);
    }
    steps.doneFrame = scene.Harness().Frame();
    return steps;
}

// Effect lines stand first, so each starts at scene start (frame 0) and
// every trace below counts from there.

TEST(StoryEffects, AFadeDarkensClearsAndMovesOnByItselfWhateverIsTapped) {
    StoryScene scene(
        {Script({Spoken("1", "暗転", "フェード"), Spoken("2", "次"), Spoken("3", "その次")})});
    yonkai::StoryManager& story = scene.Story();
    const Steps steps = Trace(
        scene, 0.0f,
        [&] {
            story.TapAction();
            return story.FadeImage->GetColor().a;
        },
        [&] { return !story.FadeObject->IsShown(); });
    // The samples of frames 0 to 202 number 203, and 101 + 102 is 203 as well. Each of them is a
    // rise or a fall, so the fade does not rest between darkening and clearing.
    EXPECT_EQ(steps.up, 101);
    EXPECT_EQ(steps.down, 102);
    EXPECT_EQ(steps.doneFrame, 203u);
    EXPECT_EQ(story.nowTalkNum, 1) << "the taps were lost and the fade moved on";
}

TEST(StoryEffects, AWhiteOrBlackOutHoldsThenRevealsTheNextLinesPlaceAndWaitsForATap) {
    struct Case {
        std::string_view action;
        float rgb;
    };
    for (const Case& c : {Case{"ブラックアウト", 0.0f}, Case{"ホワイトアウト", 1.0f}}) {
        SCOPED_TRACE(c.action);
        StoryScene scene({Script({Spoken("1", "暗く", c.action, {{Col::Place, "教室-昼"}}),
                                  Spoken("2", "廊下", {}, {{Col::Place, "廊下-夜"}})}),
                          {"Images/BackGround/Room_A", "Images/BackGround/Corridor_N"}});
        yonkai::StoryManager& story = scene.Story();
        engine::Image& overlay = *story.blackOutObj;
        const auto corridor = scene.Sprite("Images/BackGround/Corridor_N");
        const Steps steps = Trace(
            scene, 0.0f, [&] { return overlay.GetColor().a; },
            [&] { return story.bgRenderer->Picture() == corridor; });
        EXPECT_EQ(steps.up, 51);
        EXPECT_EQ(steps.doneFrame, 51u + 120u) << "2 s held";
        EXPECT_FALSE(overlay.IsShown());
        EXPECT_EQ(overlay.GetColor().r, c.rgb);
        EXPECT_EQ(story.nowPlace, yonkai::Define::Place::Room_A);
        scene.RunFrames(60);
        EXPECT_EQ(story.nowTalkNum, 0) << "waits for a tap";
        story.TapAction();
        EXPECT_EQ(story.nowTalkNum, 1);
    }
}

TEST(StoryEffects, ABlackInClearsOverTheNextLinesPlaceAndTakesTapsTwoSecondsLater) {
    StoryScene scene({Script({Spoken("1", "明ける", "ブラックイン", {{Col::Place, "教室-昼"}}),
                              Spoken("2", "廊下", {}, {{Col::Place, "廊下-夜"}})}),
                      {"Images/BackGround/Room_A", "Images/BackGround/Corridor_N"}});
    yonkai::StoryManager& story = scene.Story();
    // The background changes in the first frame, while the overlay still covers it. That is also
    // why the trace below starts from an alpha of 1.
    EXPECT_EQ(story.bgRenderer->Picture(), scene.Sprite("Images/BackGround/Corridor_N"));
    const Steps steps = Trace(
        scene, 1.0f, [&] { return story.blackOutObj->GetColor().a; }, [&] { return story.canTap; });
    EXPECT_EQ(steps.down, 51);
    // The overlay clears in frames 0 to 50, but taps are refused for another 120 frames.
    EXPECT_EQ(steps.doneFrame, 51u + 120u);
    EXPECT_FALSE(story.blackOutObj->IsShown());
}

TEST(StoryEffects, AnOutOrInOnTheLastLineKeepsThePlaceShown) {
    for (const char* action : {"ホワイトアウト", "ブラックイン"}) {
        SCOPED_TRACE(action);
        StoryScene scene({Script({Spoken("1", "最後", action, {{Col::Place, "廊下-夜"}})}),
                          {"Images/BackGround/Corridor_N", "Images/BackGround/Room_A"}});
        // Both effects are over by frame 171. There is no next line to take a place from, so the
        // line's own corridor must stay. Room_A is loaded too, so falling back to the default
        // place would show as a different picture.
        scene.RunFrames(200);
        EXPECT_EQ(scene.Story().bgRenderer->Picture(),
                  scene.Sprite("Images/BackGround/Corridor_N"));
        EXPECT_TRUE(scene.Story().canTap);
    }
}

TEST(StoryEffects, ACaptionFadesInHoldsAndFadesOutThenTheNextLineFollows) {
    StoryScene scene(
        {Script({Spoken("1", "", "テロップ", {{Col::Cutin, "三日後"}}), Spoken("2", "次")})});
    yonkai::StoryManager& story = scene.Story();
    EXPECT_EQ(story.telopText->TextUtf16(), u"三日後");
    const Steps steps = Trace(
        scene, 0.0f, [&] { return story.telopCG->Alpha(); },
        [&] { return !story.telopCG->IsShown(); });
    EXPECT_EQ(steps.up, 101);
    EXPECT_EQ(steps.down, 102);
    // The 120 frames in the middle are the hold, in which alpha neither rises nor falls. The whole
    // caption takes 323 frames.
    EXPECT_EQ(steps.doneFrame, 101u + 120u + 102u);
    EXPECT_EQ(story.nowTalkNum, 1);
}

TEST(StoryEffects, APauseLastsOneSecond) {
    StoryScene scene({Script({Spoken("1", "", "タイムラグ"), Spoken("2", "次")})});
    // The tap comes at frame 59, one frame before the pause ends, and must not cut it short.
    scene.RunFrames(59);
    scene.Story().TapAction();
    EXPECT_EQ(scene.Story().nowTalkNum, 0);
    scene.RunFrames(1);
    EXPECT_EQ(scene.Story().nowTalkNum, 1);
}

TEST(StoryEffects, APortraitFadesOutToTransparentAndTheStoryMovesOn) {
    StoryScene scene(
        {Script({Spoken("1", "消える", "キャラフェードアウトR", {{Col::RightChara, "Maelo"}}),
                 Spoken("2", "次", {}, {{Col::RightChara, "Maelo"}})}),
         {"Images/Character/Maelo_Default_Normal"}});
    yonkai::StoryManager& story = scene.Story();
    engine::StageSprite& right = *story.renderer[2];
    // Keeps the tint that the portrait has while it fades. Only alpha has to be put back before it
    // can serve as the colour expected on the next line.
    engine::Color listener = right.GetColor();
    listener.a = 1.0f;  // the fade's first step has run already
    engine::Color last;
    const Steps steps = Trace(
        scene, 1.0f,
        [&] {
            last = right.GetColor();
            return last.a;
        },
        [&] { return story.nowTalkNum == 1; });
    EXPECT_EQ(steps.down, 101);
    EXPECT_EQ(steps.doneFrame, 101u);
    // The last of the 101 steps may carry alpha below zero, so an exact zero is not required.
    EXPECT_LE(last.a, 0.0f);
    EXPECT_EQ(last.r, listener.r) << "the tint is kept";
    EXPECT_TRUE(scene.Harness().Logged("FadeOut"));
    EXPECT_EQ(right.GetColor(), listener) << "the next line's portrait step shows it again";
}

TEST(StoryEffects, APortraitFadesInAsADarkSilhouette) {
    StoryScene scene(
        {Script({Spoken("1", "現れる", "キャラフェードインL", {{Col::LeftChara, "Tirel"}}),
                 Spoken("2", "次", {}, {{Col::LeftChara, "Tirel"}})}),
         {"Images/Character/Tirel_Default_Normal"}});
    yonkai::StoryManager& story = scene.Story();
    engine::StageSprite& left = *story.renderer[0];
    EXPECT_TRUE(left.IsShown());
    EXPECT_EQ(left.Picture(), scene.Sprite("Images/Character/Tirel_Default_Normal"));
    // Holds the brightest colour channel found in any sample. Ending at 0 therefore proves that
    // the portrait was black in each sampled frame, not just in one of them.
    float darkest = 0.0f;
    const Steps steps = Trace(
        scene, 0.0f,
        [&] {
            const engine::Color c = left.GetColor();
            darkest = std::max({darkest, c.r, c.g, c.b});
            return c.a;
        },
        [&] { return story.nowTalkNum == 1; });
    EXPECT_EQ(steps.up, 101);
    EXPECT_EQ(steps.doneFrame, 101u);
    EXPECT_EQ(darkest, 0.0f);
    EXPECT_EQ(left.GetColor(), engine::Color::White()) << "the speaker's tint is back";
}

TEST(StoryEffects, ADeadEndShowsItsPictureAndReturnsToTheSplashScreen) {
    struct Case {
        std::string_view cutin;
        std::string_view picture;
    };
    // The last two names have no picture of their own and get the one of DeadEnd03. The log still
    // carries the name from the cell, for example Images/DeadEnd/03_05.
    const Case cases[] = {
        {"DeadEnd03", "Images/DeadEnd/DeadEnd03"}, {"DeadEnd04", "Images/DeadEnd/DeadEnd04"},
        {"DeadEnd05", "Images/DeadEnd/DeadEnd05"}, {"03_05", "Images/DeadEnd/DeadEnd03"},
        {"end", "Images/DeadEnd/DeadEnd03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cutin);
        StoryScene scene(
            {Script({Spoken("1", "終わり", "デッドエンド", {{Col::Cutin, c.cutin}}),
                     Spoken("2", "次")}),
             {"Images/DeadEnd/DeadEnd03", "Images/DeadEnd/DeadEnd04", "Images/DeadEnd/DeadEnd05"}});
        yonkai::StoryManager& story = scene.Story();
        EXPECT_EQ(story.deadImage->Picture(), scene.Sprite(c.picture));
        const Steps steps = Trace(
            scene, 0.0f,
            [&] {
                story.TapAction();
                return story.deadImage->GetColor().a;
            },
            [&] { return scene.Harness().Logged("Splash"); });
        EXPECT_EQ(steps.up, 20);
        // The picture rises for 20 frames and stays for 300, five seconds, before the splash
        // screen is asked for.
        EXPECT_EQ(steps.doneFrame, 20u + 300u);
        EXPECT_EQ(scene.Harness().FrameOf("Splash"), 320u);
        EXPECT_TRUE(scene.Harness().Logged("Images/DeadEnd/" + std::string(c.cutin)));
        // The story belongs to the game scene and may be gone once the splash screen has taken
        // over, so it is read only while that scene is still the current one.
        if (scene.Harness().CurrentScene().Name() == "Game") {
            EXPECT_EQ(story.nowTalkNum, 0) << "no tap got past the dead end";
        }
    }
}

}  // namespace

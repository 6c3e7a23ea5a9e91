/*
 * Checks what a line does once the story reaches it, depending on its action: whether its text is
 * typed, whether portrait, place, sound and music follow, when taps count and how the story moves
 * on. The first line is already shown when the StoryScene has been built, so some tests check
 * straight away. Others end the typing, run a frame and tap to reach the next line. The scene's
 * log and its error count show which path was taken where the screen alone would not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/RecordingAudio.h"
#include "platform/widgets/StageSprite.h"
#include "story/ScriptText.h"
#include "story/StoryScene.h"

namespace {

using story_testing::Script;
using story_testing::Spoken;
using story_testing::StoryScene;
using yonkai::StoryState;
using Col = yonkai::Define::CSVdata;
using Kind = engine::AudioEvent::Kind;

// Kind and clip must both match. The whole recording is searched, so 0 means that the clip was not
// played at any time since the scene was built.
int Played(StoryScene& scene, Kind kind, std::string_view clip) {
    int count = 0;
    for (const auto& event : scene.Harness().Audio().Events()) {
        count += event.kind == kind && event.clip == clip ? 1 : 0;
    }
    return count;
}

TEST(StoryDispatch, ImmediateActionsAreNotTypedAndChangeNoStage) {
    StoryScene scene(
        {Script({Spoken("1", "はじめ", {}, {{Col::CenterChara, "Tirel"}}),
                 Spoken("2", "飛ぶ行", "会話番号ジャンプ",
                        {{Col::JumpNum, "1"},
                         {Col::CenterChara, "Maelo"},
                         {Col::Place, "廊下-夜"},
                         {Col::BGM, "Tirelのテーマ"}})}),
         {"Images/Character/Tirel_Default_Normal", "Images/Character/Maelo_Default_Normal"},
         {"Sound/BGM/TirelTheme"}});
    scene.FinishTyping();
    scene.RunFrames(1);
    const auto portrait = scene.Story().renderer[1]->Picture();
    scene.Story().TapAction();
    scene.RunFrames(10);
    EXPECT_EQ(scene.ShownText(), u"はじめ");
    EXPECT_EQ(scene.Story().renderer[1]->Picture(), portrait);
    EXPECT_EQ(scene.Story().nowPlace, yonkai::Define::Place::Room_A);
    EXPECT_EQ(Played(scene, Kind::PlayMusic, "Sound/BGM/TirelTheme"), 0);
    EXPECT_TRUE(scene.Harness().Logged("会話番号ジャンプ"));
    EXPECT_EQ(scene.Story().nowTalkNum, 0) << "the jump showed line 1 again instead";
}

TEST(StoryDispatch, AMovePlaceLinePlaysItsSoundButNotItsMusic) {
    StoryScene scene(
        {Script(
             {Spoken("1", "", "場所移動",
                     {{Col::SE, "足音"}, {Col::BGM, "Tirelのテーマ"}, {Col::Place, "廊下-夜"}})}),
         {},
         {"Sound/SE/Walk", "Sound/BGM/TirelTheme"}});
    // No frame has been run yet: the sound is played as the line is shown. The music clip is given
    // to the scene too, so its count of 0 is not due to a missing clip.
    EXPECT_EQ(Played(scene, Kind::PlayEffect, "Sound/SE/Walk"), 1);
    EXPECT_EQ(Played(scene, Kind::PlayMusic, "Sound/BGM/TirelTheme"), 0);
    EXPECT_TRUE(scene.Harness().Logged("場所移動"));
}

TEST(StoryDispatch, ALoadDuringAMoveToAnotherPlaceEndsTheMoveAndTheStoryGoesOn) {
    StoryScene scene({Script({Spoken("1", "はじめ"),
                              Spoken("2", "", "場所移動", {{Col::Place, "廊下-夜"}}),
                              Spoken("3", "廊下に出た")})});
    scene.ReachLine(0);
    scene.Story().TapAction();
    scene.RunFrames(5);
    // The load must fall into the middle of the move. Without this stop the test could pass with
    // no move to end.
    ASSERT_EQ(scene.Story().state, StoryState::MovePlace);
    scene.Story().ReloadScene();
    // Ten seconds are enough for a fade or wait left over from the move to finish or to raise an
    // error.
    scene.RunFrames(600);
    EXPECT_NE(scene.Story().state, StoryState::MovePlace);
    EXPECT_TRUE(scene.Story().canTap);
    EXPECT_EQ(scene.Harness().ErrorCount(), 0u);
}

TEST(StoryDispatch, AMapNumberShowsTheMapButtonEvenWhileAPanelHoldsTheStory) {
    StoryScene scene({Script({Spoken("1", "あ"),
                              Spoken("2", "地図の行", "", {{Col::Map, "3"}, {Col::SE, "足音"}})}),
                      {},
                      {"Sound/SE/Walk"}});
    scene.FinishTyping();
    scene.RunFrames(1);
    EXPECT_FALSE(scene.Find("mapButton")->IsShown());
    // Set by hand to put the story in the state it has while a panel is open. The tap then still
    // takes the next record and shows the map button, but stops before typing and sound.
    scene.Story().state = StoryState::Wait;
    scene.Story().TapAction();
    EXPECT_EQ(scene.Story().nowTalkNum, 1);
    EXPECT_EQ(scene.Story().nowTalkData.map, 3) << "the record is taken";
    EXPECT_TRUE(scene.Find("mapButton")->IsShown());
    scene.RunFrames(5);
    EXPECT_EQ(scene.ShownText(), u"あ") << "but the line is neither typed";
    EXPECT_EQ(Played(scene, Kind::PlayEffect, "Sound/SE/Walk"), 0) << "nor played";
}

TEST(StoryDispatch, AStillLineTakesTapsWhileTypingAndACutInLineDoesNot) {
    StoryScene still({Script(
        {Spoken("1", "スチルの行", "スチル表示", {{Col::Cutin, "Still02"}}), Spoken("2", "次")})});
    EXPECT_TRUE(still.Story().canTap);
    EXPECT_TRUE(still.Find("stillImage")->IsShown());

    StoryScene cut({Script({Spoken("1", "カットインの行", "画像カットイン", {{Col::Cutin, "memo"}}),
                            Spoken("2", "次")})});
    // Read right after building, while the line is still being typed. The still line above gives
    // the opposite answer at the same moment.
    EXPECT_FALSE(cut.Story().canTap);
    cut.Story().TapAction();
    cut.RunFrames(60);
    EXPECT_EQ(cut.Story().nowTalkNum, 0);
}

TEST(StoryDispatch, AWorldMapLineBlocksTapsAndStopsTheTimersOnceTyped) {
    StoryScene scene({Script(
        {Spoken("1", "どこへ行こう", "ワールドマップ", {{Col::Map, "1"}}), Spoken("2", "次")})});
    EXPECT_TRUE(scene.Story().canTap) << "typed normally";
    // The action takes hold when the text is complete, not when the line is shown, so the typing
    // has to end and one more frame has to run before the checks.
    scene.FinishTyping();
    scene.RunFrames(1);
    EXPECT_TRUE(scene.Harness().Logged("ワールドマップ"));
    EXPECT_TRUE(scene.Find("mapButton")->IsShown());
    EXPECT_TRUE(scene.Find("mapBackBrack")->IsShown());
    EXPECT_FALSE(scene.Story().canTap);
    EXPECT_FALSE(scene.Story().isPlaying);
}

TEST(StoryDispatch, TheStoryStaysOnTheLastLineWhenTheSectionRunsOut) {
    StoryScene scene({Script({Spoken("1", "最後")})});
    scene.FinishTyping();
    scene.RunFrames(1);
    for (int i = 0; i < 3; ++i) {
        scene.Story().TapAction();
        scene.RunFrames(1);
    }
    EXPECT_EQ(scene.Story().nowTalkNum, 0);
    EXPECT_EQ(scene.ShownText(), u"最後");
    EXPECT_EQ(scene.Harness().ErrorCount(), 1u) << "one error line, however often the player taps";
}

TEST(StoryDispatch, ATapOnALastLineThatLeadsOnByItselfIsNoFault) {
    // These lines leave by their own action, so having no line after them is expected. The plain
    // last line in the test above logs an error for the same taps.
    const std::vector<std::string> lines = {
        Spoken("2", "記憶が途切れる", "デッドエンド", {{Col::Cutin, "DeadEnd03"}}),
        Spoken("2", "次の章へ", "章遷移", {{Col::JumpNum, "0"}}),
        Spoken("2", "どこへ行こう", "ワールドマップ", {{Col::Map, "0"}}),
    };
    for (const std::string& last : lines) {
        SCOPED_TRACE(last);
        StoryScene scene({Script({Spoken("1", "はじめ"), last})});
        scene.ReachLine(1);
        // The taps take eight frames in all, far fewer than the 320 a dead end needs before it
        // leaves, so the story is still there to be checked.
        for (int i = 0; i < 4; ++i) {
            scene.Story().TapAction();
            scene.RunFrames(2);
        }
        EXPECT_EQ(scene.Story().nowTalkNum, 1);
        EXPECT_EQ(scene.Harness().ErrorCount(), 0u);
    }
}

TEST(StoryDispatch, ASceneChangeLinePlaysAsAPlainLine) {
    StoryScene scene({Script({Spoken("1", "場面", "シーン遷移"), Spoken("2", "次")})});
    // The logged message differs from the cell: シーン遷移 in the script is logged as 場所遷移. A search of
    // the log has to use the second.
    EXPECT_TRUE(scene.Harness().Logged("場所遷移"));
    scene.FinishTyping();
    scene.RunFrames(1);
    scene.Story().TapAction();
    EXPECT_EQ(scene.Story().nowTalkNum, 1);
}

}  // namespace

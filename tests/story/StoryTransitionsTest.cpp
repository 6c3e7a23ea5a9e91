/*
 * Runs whole story scenes without a window and checks what happens when the story leaves a line
 * for another chapter, section, place or stored position. The scripts are built in memory, and
 * stored progress, sprites and music are handed to the scene before it starts. Time is counted in
 * frames of 1/60 s, so the expected frame numbers are sums of fade steps and waits, and a change
 * to one of those shifts the later checks. Results are read from the preferences, the widgets, the
 * shown text and the log.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/RecordingAudio.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/StageSprite.h"
#include "story/ScriptText.h"
#include "story/StoryScene.h"

namespace {

using story_testing::Narration;
using story_testing::Script;
using story_testing::StoryScene;
using Col = yonkai::Define::CSVdata;

// The action takes effect as the scene starts: the next chapter is already stored before the test
// runs a frame, while the black cover still has 120 frames to wait.
TEST(StoryTransitions, AChapterEndStoresTheNextChapterAndTypesItsCaptionBeforeTheChapterCard) {
    StoryScene scene({Script({Narration("1", "", {{Col::Action, "章遷移"}})})});
    auto& prefs = scene.Harness().Prefs();
    EXPECT_EQ(prefs.GetInt("CHAPTER_DATA"), 1);
    EXPECT_EQ(prefs.GetInt("SECTION_DATA"), 0);
    auto& black = *scene.Story().nextChapterObj;
    scene.RunToFrame(119);
    EXPECT_FALSE(black.IsShown()) << "2 s pass first";
    scene.RunToFrame(120);
    EXPECT_TRUE(black.IsShown());
    // 101 steps of 0.01 to black, 1 s, then one character per 0.2 s.
    scene.RunToFrame(120 + 101 + 60);
    EXPECT_EQ(scene.Story().nextText->TextUtf16(), u"序");
    scene.RunToFrame(120 + 101 + 60 + 12);
    EXPECT_EQ(scene.Story().nextText->TextUtf16(), u"序章");
    const std::u16string caption = u"序章 END...";
    // The caption has 9 units and the first one shows at frame 281, so the last comes 8 waits
    // later, at 281 + 12 * 8 = 377.
    scene.RunToFrame(120 + 101 + 60 + 12 * (caption.size() - 1));
    EXPECT_EQ(scene.Story().nextText->TextUtf16(), caption);
    EXPECT_FALSE(scene.Harness().Logged("ChapterChange"));
    // One more 0.2 s wait follows the last character and then 2 s, so the chapter card must have
    // been asked for by frame 281 + 108 + 120 = 509.
    scene.RunToFrame(120 + 101 + 60 + 12 * caption.size() + 120);
    EXPECT_TRUE(scene.Harness().Logged("ChapterChange")) << "the chapter card was asked for";
}

// The stored chapter is set before the first scene is built, so the story begins in chapter 4 and
// reads that chapter's script. This caption has 10 units, the last shown at frame 281 + 12 * 9 =
// 389.
TEST(StoryTransitions, AChapterWithoutACaptionTypesItsNumber) {
    const std::string end = Script({Narration("1", "", {{Col::Action, "章遷移"}})});
    StoryScene scene({"",
                      {},
                      {},
                      [](engine::PreferencesStore& p) { p.SetInt("CHAPTER_DATA", 4); },
                      {{"CSVdata/Chapter4 - Section0", end}}});
    const std::u16string caption = u"第4章 END...";
    scene.RunToFrame(120 + 101 + 60 + 12 * (caption.size() - 1));
    EXPECT_EQ(scene.Story().nextText->TextUtf16(), caption);
}

TEST(StoryTransitions, EnteringASectionFromTheMapStartsAtTheLineNumberGiven) {
    std::string five = "TalkNum\n";
    for (int n = 1; n <= 300; ++n) {
        five += Narration(std::to_string(n), "行" + std::to_string(n)) + "\n";
    }
    struct Case {
        int section, line, position;
    };
    // The first two cases move from section 0 to section 5, whose text differs from the starting
    // script, so showing 行1 proves that the new script was loaded. The third stays in section 0,
    // which then holds the long script itself.
    for (const Case& c : {Case{5, 0, 0}, Case{5, 1, 0}, Case{0, 277, 276}}) {
        StoryScene scene({c.section == 0 ? five : Script({Narration("1", "はじめ")}),
                          {},
                          {},
                          {},
                          {{"CSVdata/Chapter0 - Section5", five}}});
        scene.Story().ChangeSectionByMap(c.section, c.line);
        EXPECT_EQ(scene.Harness().Prefs().GetInt("SECTION_DATA"), c.section);
        EXPECT_EQ(scene.Harness().Prefs().GetInt("TALK_DATA"), c.position);
        EXPECT_EQ(scene.Story().nowTalkNum, c.position);
        scene.RunFrames(400);
        EXPECT_EQ(scene.Story().nowTalkNum, c.position) << "shown at once, without an advance";
        std::u16string expected = u"行";
        // The row at a position carries the number one higher, and ASCII digits keep their values
        // in UTF-16, so the cast is enough to build the expected text.
        for (const char digit : std::to_string(c.position + 1)) {
            expected += static_cast<char16_t>(digit);
        }
        EXPECT_EQ(scene.ShownText(), expected) << c.section << "/" << c.line;
    }
}

// The reload happens while the overlay is fully black, and the new line is typed only once the
// overlay has gone. Changing the stored section earlier than frame 51 or typing before frame 154
// fails the test.
TEST(StoryTransitions, ASectionChangeFadesOutReloadsAndShowsTheSecondLineOfTheNewSection) {
    const std::string first =
        Script({Narration("1", "", {{Col::Action, "セクション遷移"}, {Col::JumpNum, "3"}})});
    const std::string third =
        Script({Narration("1", "読まれない"), Narration("2", "新しいセクション")});
    StoryScene scene(
        {"",
         {},
         {},
         [](engine::PreferencesStore& p) { p.SetInt("CHAPTER_DATA", 1); },
         {{"CSVdata/Chapter1 - Section0", first}, {"CSVdata/Chapter1 - Section3", third}}});
    auto& prefs = scene.Harness().Prefs();
    auto* overlay = scene.Find("FadeObject");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsShown());
    // 51 steps of 0.02 to black (frames 0 to 50), then the reload.
    scene.RunToFrame(50);
    EXPECT_EQ(prefs.GetInt("SECTION_DATA"), 0);
    scene.RunToFrame(51);
    EXPECT_EQ(prefs.GetInt("SECTION_DATA"), 3);
    // Position 0 is stored, yet the story goes on with the line after it, which is why position 1
    // is shown below and the first row of the section is passed over.
    EXPECT_EQ(prefs.GetInt("TALK_DATA"), 0);
    EXPECT_EQ(scene.Story().nowSectionNum, 3);
    // From 1.02 the overlay clears in 103 steps of 0.01 (frames 51 to 153).
    scene.RunToFrame(153);
    EXPECT_TRUE(overlay->IsShown());
    EXPECT_EQ(scene.ShownText(), u"");
    scene.RunToFrame(154);
    EXPECT_FALSE(overlay->IsShown());
    EXPECT_EQ(scene.Story().nowTalkNum, 1);
    EXPECT_EQ(scene.ShownText(), u"新");
    EXPECT_FALSE(scene.Find("ChoicePanel")->IsShown());
    EXPECT_FALSE(scene.Find("mapBackBrack")->IsShown());
}

// A load, while a line's own task still runs, ends that task: the loaded
// line is where the story goes on, whatever the cut-short line was about to
// do, and nothing it put on screen stays there.
TEST(StoryTransitions, ALoadEndsWhatTheLineLeftRunning) {
    struct Case {
        const char* what;
        std::vector<std::pair<Col, std::string_view>> cells;
        const char* notLogged;  // what the cut-short task would have done
    };
    const Case cases[] = {
        {"a chapter end", {{Col::Action, "章遷移"}, {Col::JumpNum, "0"}}, "ChapterChange"},
        {"a timed choice",
         {{Col::Action, "時間制選択肢2"},
          {Col::JumpNum, "3"},
          {Col::ChoiceA, "逃げる"},
          {Col::ChoiceJumpNumA, "3"},
          {Col::ChoiceB, "隠れる"},
          {Col::ChoiceJumpNumB, "3"}},
         "死亡"},
        {"a telop", {{Col::Action, "テロップ"}, {Col::Cutin, "夜の校舎"}}, "その先"},
        {"a blackout", {{Col::Action, "ブラックアウト"}}, "その先"},
        {"a dead end", {{Col::Action, "デッドエンド"}, {Col::Cutin, "DeadEnd01"}}, "Splash"},
    };
    // Each case gets a fresh scene whose second line starts the task. The story is tapped on to
    // that line, left there for half a second, and then loaded back to the first line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<Col, std::string_view>> cells = {{Col::TalkNum, "2"},
                                                               {Col::TalkText, "今の行"}};
        cells.insert(cells.end(), c.cells.begin(), c.cells.end());
        StoryScene scene({Script({Narration("1", "読み込まれる行"), story_testing::ScriptRow(cells),
                                  Narration("3", "その先")})});
        scene.FinishTyping();
        scene.RunFrames(1);
        scene.Story().TapAction();
        scene.FinishTyping();
        scene.RunFrames(30);  // the line's task is under way
        auto& prefs = scene.Harness().Prefs();
        // A chapter end stores the next chapter as soon as its line is shown, so the progress is
        // written back by hand to stand for the loaded position.
        prefs.SetInt("CHAPTER_DATA", 0);
        prefs.SetInt("SECTION_DATA", 0);
        // A reload shows the line after the stored position, so -1 leads to the first line,
        // position 0.
        prefs.SetInt("TALK_DATA", -1);
        // Log lines written before the reload are left out of the check, since the starting line
        // may have logged the same words itself.
        const std::size_t before = scene.Harness().Lines().size();
        scene.Story().ReloadScene();
        // Long enough for a task that was not ended to give itself away: a chapter end asks for
        // its card within 509 frames, as the first test works out.
        scene.RunFrames(800);

        const auto& lines = scene.Harness().Lines();
        for (std::size_t i = before; i < lines.size(); ++i) {
            // For the telop and the blackout this is the text of the third line, so finding it
            // means that the old task moved the story on.
            EXPECT_EQ(lines[i].message.find(c.notLogged), std::string::npos) << lines[i].message;
        }
        EXPECT_EQ(scene.ShownText(), u"読み込まれる行");
        // The fallback of -1 keeps a missing key from passing as chapter 0.
        EXPECT_EQ(prefs.GetInt("CHAPTER_DATA", -1), 0);
        EXPECT_TRUE(scene.Story().canTap);
        EXPECT_EQ(scene.Story().state, yonkai::StoryState::Idle);
        for (const char* overlay : {"nextChapterObj", "blackOutObj", "telopCG", "deadImage",
                                    "ChoicePanel", "FadeObject"}) {
            const engine::Widget* widget = scene.Find(overlay);
            // A widget the scene does not have counts as hidden.
            EXPECT_TRUE(widget == nullptr || !widget->IsShown()) << overlay << " is still up";
        }
        EXPECT_EQ(scene.Harness().ErrorCount(), 0u);
    }
}

// A missing script must leave the story usable: one error is logged, the stored section stays 0,
// the overlay goes away and taps work again with the old text still shown.
TEST(StoryTransitions, ASectionChangeToASectionWithoutAScriptFadesBackAndStays) {
    StoryScene scene(
        {Script({Narration("1", "ここ"),
                 Narration("2", "", {{Col::Action, "セクション遷移"}, {Col::JumpNum, "9"}}),
                 Narration("3", "次")})});
    scene.FinishTyping();
    scene.RunFrames(1);
    scene.Story().TapAction();
    // The fade to black takes 51 steps of 0.02 and ends at 1.02, so clearing it at the same rate
    // takes 52 steps. Two more frames are left as a margin.
    scene.RunFrames(51 + 52 + 2);
    EXPECT_EQ(scene.Harness().ErrorCount(), 1u);
    EXPECT_FALSE(scene.Find("FadeObject")->IsShown());
    EXPECT_EQ(scene.Harness().Prefs().GetInt("SECTION_DATA"), 0);
    EXPECT_TRUE(scene.Story().canTap);
    EXPECT_EQ(scene.ShownText(), u"ここ");
}

// The stage must change only under full cover, so the old background is checked on the last frame
// of the fade out and the new one on the frame after it.
TEST(StoryTransitions, APlaceMoveCoversTheStageChangesItAndGoesOnByItself) {
    StoryScene scene(
        {Script({Narration("1", "前", {{Col::CenterChara, "Tirel"}, {Col::ActorName, "Tirel"}}),
                 Narration("2", "", {{Col::Action, "場所移動"}, {Col::Place, "廊下-夜"}}),
                 Narration("3", "着いた", {{Col::Place, "廊下-夜"}})}),
         {"Images/Character/Tirel_Default_Normal", "Images/BackGround/Corridor_N",
          "Images/BackGround/Room_A"}});
    scene.FinishTyping();
    scene.RunFrames(1);
    const std::uint64_t start = scene.Harness().Frame() + 1;
    scene.RunFrames(1);
    scene.Story().TapAction();  // shows the move line during frame `start`
    auto& overlay = *scene.Find("FadeObject");
    auto& background = *scene.Story().bgRenderer;
    EXPECT_TRUE(overlay.IsShown());
    scene.RunToFrame(start + 50);
    EXPECT_EQ(background.Picture(), scene.Sprite("Images/BackGround/Room_A")) << "still covering";
    scene.RunToFrame(start + 51);
    EXPECT_EQ(background.Picture(), scene.Sprite("Images/BackGround/Corridor_N"));
    // The centre character of the first line is gone together with the old background.
    EXPECT_FALSE(scene.Story().renderer[1]->IsShown());
    EXPECT_EQ(scene.ShownText(), u"");
    // The clearing takes 52 steps of 0.02 from 1.02, so the overlay is still up after 51 and gone
    // one frame later.
    scene.RunToFrame(start + 51 + 51);
    EXPECT_TRUE(overlay.IsShown());
    scene.RunToFrame(start + 51 + 52);
    EXPECT_FALSE(overlay.IsShown());
    EXPECT_EQ(scene.Story().nowTalkNum, 2) << "the next line follows without a tap";
}

// The second line is replayed from the third. The flag it gave must survive, and the theme that
// the third line stopped must stay stopped.
TEST(StoryTransitions, ReplayingALineFadesOutAndInAndTypesItAgainKeepingFlagsAndMusic) {
    StoryScene scene(
        {Script({Narration("1", "一", {{Col::BGM, "Tirelのテーマ"}}),
                 Narration("2", "二", {{Col::Action, "スチル表示"}, {Col::GotFlag, "FLAG30"}}),
                 Narration("3", "三", {{Col::BGM, "再生停止"}})}),
         {},
         {"Sound/BGM/TirelTheme"}});
    for (int i = 0; i < 2; ++i) {
        scene.FinishTyping();
        scene.RunFrames(1);
        scene.Story().TapAction();
    }
    scene.FinishTyping();
    ASSERT_EQ(scene.Story().nowTalkNum, 2);
    // Only audio events after this point are looked at, because the first line has already started
    // the theme.
    const std::size_t musicEvents = scene.Harness().Audio().Events().size();
    // No fade has run yet, so the kept colour is still opaque black: the
    // overlay is up at once and clears in 101 steps of 0.01.
    EXPECT_TRUE(scene.Story().stillImage->IsShown());
    // The task runs up to its first wait inside Start, so the overlay and the still image can be
    // checked before a frame has passed.
    scene.Harness().CurrentScene().Tasks().Start(scene.Story().ReloadState(1));
    EXPECT_TRUE(scene.Find("FadeObject")->IsShown());
    EXPECT_FALSE(scene.Story().stillImage->IsShown());
    scene.RunFrames(100);
    EXPECT_TRUE(scene.Find("FadeObject")->IsShown());
    scene.RunFrames(1);
    EXPECT_FALSE(scene.Find("FadeObject")->IsShown());
    EXPECT_EQ(scene.Story().nowTalkNum, 1);
    // The key is the prefix FLAG followed by the cell's own text, FLAG30, hence the doubled word.
    EXPECT_EQ(scene.Harness().Prefs().GetInt("FLAGFLAG30"), 1);
    scene.FinishTyping();
    EXPECT_EQ(scene.ShownText(), u"二");
    for (std::size_t i = musicEvents; i < scene.Harness().Audio().Events().size(); ++i) {
        EXPECT_NE(scene.Harness().Audio().Events()[i].kind, engine::AudioEvent::Kind::PlayMusic)
            << "the music is not restored";
    }
}

}  // namespace

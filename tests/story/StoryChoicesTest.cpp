#include <gtest/gtest.h>

#include <functional>

#include "platform/audio/RecordingAudio.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "story/ScriptText.h"
#include "story/StoryScene.h"
#include "system/SystemManager.h"

namespace {

using story_testing::Script;
using story_testing::ScriptRow;
using story_testing::Spoken;
using story_testing::StoryScene;
using Col = yonkai::Define::CSVdata;

// A choice line whose options lead to the given line numbers.
std::string ChoiceRow(std::string_view n, std::string_view action,
                      std::initializer_list<std::string_view> jumps, std::string_view exit = {}) {
    // Pairs an option's text column with its jump column, so that one index fills both. The table
    // has four entries, so callers may pass at most four jumps. With the jumps 10 and 20, ChoiceA
    // gets 北へ and 10, ChoiceB gets 南へ and 20, and the columns of C and D are not written.
    static constexpr std::array<std::pair<Col, Col>, 4> kColumns{{
        {Col::ChoiceA, Col::ChoiceJumpNumA},
        {Col::ChoiceB, Col::ChoiceJumpNumB},
        {Col::ChoiceC, Col::ChoiceJumpNumC},
        {Col::ChoiceD, Col::ChoiceJumpNumD},
    }};
    static constexpr std::array<std::string_view, 4> kTexts{"北へ", "南へ", "東へ", "西へ"};
    // The exit goes into JumpNum, apart from the jump columns of the options. A caller that gives
    // no exit still writes the cell, but empty.
    std::vector<std::pair<Col, std::string_view>> cells = {{Col::TalkNum, n},
                                                           {Col::ActorName, "Tirel"},
                                                           {Col::TalkText, "どうする？"},
                                                           {Col::Action, action},
                                                           {Col::JumpNum, exit}};
    std::size_t i = 0;
    for (const std::string_view jump : jumps) {
        cells.emplace_back(kColumns[i].first, kTexts[i]);
        cells.emplace_back(kColumns[i].second, jump);
        ++i;
    }
    return ScriptRow(cells);
}

// Plain(20) has the text 行20. These lines share their first character, so a check of the first
// typed character says that typing has begun, and nowTalkNum has to say on which line.
std::string Plain(int n) {
    const std::string number = std::to_string(n);
    return Spoken(number, "行" + number);
}

// The count runs over the whole recording since the scene was built, not since the last press.
int ChoiceSounds(StoryScene& scene) {
    int count = 0;
    for (const auto& event : scene.Harness().Audio().Events()) {
        count +=
            event.kind == engine::AudioEvent::Kind::PlayEffect && event.clip == "Sound/SE/Choice"
                ? 1
                : 0;
    }
    return count;
}

// The default single frame is enough for an option that leads to a plain line. An option that
// leads to a jump line needs two, because the jump lands one frame after its line is shown.
void Press(StoryScene& scene, std::string_view button, int frames = 1) {
    scene.Harness().Press(button);
    scene.RunFrames(frames);
}

TEST(StoryChoices, TwoAndThreeOptionsStandWhereTheirCountPutsThem) {
    struct Case {
        std::string_view action;
        std::initializer_list<std::string_view> jumps;
        std::array<engine::Vec2, 3> places;
        bool thirdShown;
    };
    // The third place is compared in both cases, so the two-option row also fixes where the hidden
    // third button rests, at (0, 0). Two options stand at -200 and 50, three at -200, 0 and 200.
    const Case cases[] = {
        {"選択肢2", {"2", "3"}, {{{0, -200}, {0, 50}, {0, 0}}}, false},
        {"選択肢3", {"2", "3", "4"}, {{{0, -200}, {0, 0}, {0, 200}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        StoryScene scene(
            {Script({ChoiceRow("1", c.action, c.jumps), Plain(2), Plain(3), Plain(4)})});
        EXPECT_TRUE(scene.Find("ChoicePanel")->IsShown());
        EXPECT_FALSE(scene.Find("Choice4Panel")->IsShown());
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(scene.Story().ChoiceButton[i]->Position(), c.places[i]) << i;
        }
        EXPECT_EQ(scene.Story().ChoiceButton[2]->IsShown(), c.thirdShown);
        EXPECT_EQ(scene.Story().ChoiceText[0]->TextUtf16(), u"北へ");
        EXPECT_EQ(scene.Story().ChoiceText[1]->TextUtf16(), u"南へ");
    }
}

TEST(StoryChoices, TheLowerOptionPlaysTheChoiceSoundAndShowsItsLineAtOnce) {
    std::string lines;
    for (int n = 2; n <= 21; ++n) {
        lines += (n == 2 ? "" : "\n") + Plain(n);
    }
    StoryScene scene(
        {Script({ChoiceRow("1", "選択肢2", {"10", "20"}), lines}), {}, {"Sound/SE/Choice"}});
    scene.FinishTyping();
    Press(scene, "ChoiceButton1");
    EXPECT_EQ(ChoiceSounds(scene), 1);
    EXPECT_FALSE(scene.Find("ChoicePanel")->IsShown());
    EXPECT_EQ(scene.Story().nowTalkNum, 19);
    EXPECT_EQ(scene.ShownText(), u"行") << "line 20 is typed from the same frame";
    EXPECT_TRUE(scene.Story().canTap);
}

TEST(StoryChoices, WhileAChoiceIsOpenTapsAutoAndSkipDoNothing) {
    StoryScene scene(
        {Script({Plain(1), ChoiceRow("2", "選択肢2", {"3", "4"}), Plain(3), Plain(4)})});
    auto& system = *scene.Harness().CurrentScene().FindComponent<yonkai::SystemManager>();
    scene.FinishTyping();
    system.isAutoMode = true;
    scene.Story().TapAction();
    EXPECT_FALSE(system.isAutoMode) << "the choice stops auto mode";
    scene.FinishTyping();
    // Auto mode is off by now and the choice line is typed out, so these taps would move a plain
    // line on. The ten frames after each tap leave time for a late move to show.
    for (int i = 0; i < 3; ++i) {
        Press(scene, "textBox", 10);
    }
    // Skip is switched on while the choice is already open and gets 120 frames to act. Index 1 is
    // the choice line itself.
    system.isSkipMode = true;
    scene.RunFrames(120);
    EXPECT_EQ(scene.Story().nowTalkNum, 1);
    EXPECT_TRUE(scene.Find("ChoicePanel")->IsShown());
}

// Line 1 is a normal four-way choice and line 2 a see-all choice; every
// option of both leads back to line 2 through a jump line, and the see-all
// exit names line 7, so the story goes on with line 8.
TEST(StoryChoices, TheSeeAllChoiceIsLeftOnceEveryOptionWasTakenAndThenStartsOver) {
    StoryScene scene({Script({ChoiceRow("1", "選択肢4", {"3", "3", "3", "3"}),
                              ChoiceRow("2", "全選択4", {"3", "4", "5", "6"}, "7"),
                              Spoken("3", "", "会話番号ジャンプ", {{Col::JumpNum, "2"}}),
                              Spoken("4", "", "会話番号ジャンプ", {{Col::JumpNum, "2"}}),
                              Spoken("5", "", "会話番号ジャンプ", {{Col::JumpNum, "2"}}),
                              Spoken("6", "", "会話番号ジャンプ", {{Col::JumpNum, "2"}}),
                              Spoken("7", "出口の前"), Spoken("8", "出口の後"),
                              ChoiceRow("9", "全選択4", {"3", "4", "5", "6"}, "7")})});
    yonkai::StoryManager& story = scene.Story();
    // Option 1 of the normal choice counts for the see-all choice.
    Press(scene, "Choice4Button0", 2);
    ASSERT_EQ(story.nowTalkNum, 1);
    // Option 0 is counted already. Pressing 1, 1 and 2 brings the count to three different
    // options, so the choice stays open. Counting presses instead would reach four here and leave
    // too early.
    for (const char* option : {"Choice4Button1", "Choice4Button1", "Choice4Button2"}) {
        Press(scene, option, 2);
        EXPECT_EQ(story.nowTalkNum, 1) << option;
        EXPECT_TRUE(scene.Find("Choice4Panel")->IsShown()) << "a repeat counts once";
    }
    Press(scene, "Choice4Button3", 2);
    EXPECT_FALSE(scene.Find("Choice4Panel")->IsShown());
    EXPECT_TRUE(scene.Harness().Logged("全部の選択肢を見た"));
    EXPECT_EQ(story.nowTalkNum, 7);
    scene.FinishTyping();
    EXPECT_EQ(scene.ShownText(), u"出口の後");
    EXPECT_EQ(story.allChoiceFlag4, (std::array<bool, 4>{}));
    for (const engine::Button* button : story.Choice4Button) {
        EXPECT_TRUE(button->IsEnabled());
    }
    scene.RunFrames(1);
    story.TapAction();
    EXPECT_TRUE(scene.Find("Choice4Panel")->IsShown()) << "the next see-all choice starts over";
}

// A timed choice on line 1 with options to lines 4 and 5, a plain line 2
// and a normal two-way choice on line 3.
std::string TimedScript() {
    return Script({ChoiceRow("1", "時間制選択肢2", {"4", "5"}), Plain(2),
                   ChoiceRow("3", "選択肢2", {"4", "5"}), Plain(4), Plain(5)});
}

// Five seconds at 60 frames a second.
constexpr int kTimeLimitFrames = 300;

TEST(StoryChoices, ATimedChoiceAnsweredInTimeIsLeftAlone) {
    StoryScene scene({TimedScript()});
    scene.RunFrames(60);
    Press(scene, "ChoiceButton0");
    EXPECT_EQ(scene.Story().nowTalkNum, 3);
    // The answer came at frame 60, so these frames run to 361, past the limit at 300. A timer that
    // was still running would have moved the story by then.
    scene.RunFrames(kTimeLimitFrames);
    EXPECT_TRUE(scene.Harness().Logged("生存"));
    EXPECT_FALSE(scene.Harness().Logged("死亡"));
    EXPECT_EQ(scene.Story().nowTalkNum, 3);
}

TEST(StoryChoices, AnUnansweredTimedChoiceHidesItsButtonsAndMovesOn) {
    StoryScene scene({TimedScript()});
    yonkai::StoryManager& story = scene.Story();
    // Stops at frame 299, the last one in which the choice is still open. The single frame that
    // follows pins the limit to exactly 300.
    scene.RunFrames(kTimeLimitFrames - 1);
    EXPECT_TRUE(story.ChoiceButton[0]->IsShown());
    EXPECT_EQ(story.nowTalkNum, 0);
    scene.RunFrames(1);
    EXPECT_TRUE(scene.Harness().Logged("死亡"));
    EXPECT_FALSE(story.ChoiceButton[0]->IsShown());
    EXPECT_FALSE(story.ChoiceButton[1]->IsShown());
    EXPECT_EQ(story.nowTalkNum, 1);

    scene.FinishTyping();
    scene.RunFrames(1);
    story.TapAction();
    ASSERT_EQ(story.nowTalkNum, 2);
    EXPECT_TRUE(story.ChoiceButton[0]->IsShown()) << "a later choice shows them again";
    EXPECT_TRUE(story.ChoiceButton[1]->IsShown());
}

TEST(StoryChoices, ATimedChoiceLeftAnotherWayDoesNotMoveTheStoryWhenItsTimeRunsOut) {
    struct Way {
        const char* name;
        int atFrame;
        std::function<void(StoryScene&)> leave;
    };
    const Way ways[] = {
        // The section reloads at the line before the saved one, which is
        // the choice line itself, and is still fading in when time runs out.
        {"a load", 200,
         [](StoryScene& scene) {
             scene.Harness().Prefs().SetInt("TALK_DATA", 0);
             scene.Story().ReloadScene();
         }},
        {"a jump", 30,
         [](StoryScene& scene) {
             scene.Story().nowTalkNum = 1;
             scene.Story().canTap = true;
             scene.Story().ActionCheck();
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        StoryScene scene({TimedScript()});
        scene.RunFrames(way.atFrame);
        way.leave(scene);
        // Runs the load to frame 500 and the jump to frame 330, both past frame 300, when the
        // first timer would have been due.
        scene.RunFrames(kTimeLimitFrames);
        EXPECT_FALSE(scene.Harness().Logged("死亡"));
        EXPECT_EQ(scene.Story().nowTalkNum, 1);
    }
}

TEST(StoryChoices, AnOptionLeadingNowhereKeepsTheChoiceOpen) {
    StoryScene scene(
        {Script({ChoiceRow("1", "選択肢2", {"99", "2"}), Plain(2)}), {}, {"Sound/SE/Choice"}});
    scene.FinishTyping();
    // Taken before the press, so that errors logged while the scene was built do not count towards
    // the one expected from the press.
    const std::size_t errors = scene.Harness().ErrorCount();
    Press(scene, "ChoiceButton0");
    EXPECT_EQ(scene.Harness().ErrorCount(), errors + 1);
    // The clip was given to the scene, so a count of 0 means that the press was refused before its
    // sound, not that the sound was missing.
    EXPECT_EQ(ChoiceSounds(scene), 0);
    EXPECT_EQ(scene.Story().nowTalkNum, 0);
    EXPECT_TRUE(scene.Find("ChoicePanel")->IsShown());
    Press(scene, "ChoiceButton1");
    EXPECT_EQ(scene.Story().nowTalkNum, 1) << "the other option still works";
}

}  // namespace

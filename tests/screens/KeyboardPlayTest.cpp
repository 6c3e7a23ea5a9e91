// The game played with keys and a controller alone, screen by screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneList.h"
#include "map/MapScene.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/input/Gamepad.h"
#include "platform/widgets/FocusNavigator.h"
#include "platform/widgets/Slider.h"
#include "screens/ChapterChangeManager.h"
#include "story/ScriptText.h"
#include "story/StoryScene.h"
#include "support/SceneHarness.h"
#include "system/SystemManager.h"

namespace {

using engine::Key;
using engine::PadButton;
using map_testing::MapScene;
using story_testing::Script;
using story_testing::ScriptRow;
using story_testing::Spoken;
using story_testing::StoryScene;
using testing_support::SceneHarness;
using Col = yonkai::Define::CSVdata;
using Names = std::vector<std::string>;

// Gives "(none)" when nothing has the focus, so that a lost focus appears in a walk's list of
// names instead of ending the test.
std::string Focused(SceneHarness& harness) {
    const engine::Widget* focused = harness.CurrentScene().Focus().Focused();
    return focused != nullptr ? focused->Name() : "(none)";
}

// One key to a frame: each press is handled before the next is sent, so the focus can be read
// after every step.
void Key1(SceneHarness& harness, Key key) {
    harness.PressKey(key);
    harness.RunFrames(1);
}

// A controller button, through the key it stands for.
void Pad(SceneHarness& harness, PadButton button) {
    // The mapping is dereferenced without a test, so a button passed here must have a key.
    Key1(harness, *engine::KeyForPadButton(button));
}

// Where the focus goes over `count` presses of `key`.
Names Walk(SceneHarness& harness, Key key, int count) {
    // The name is taken after each press, so the starting point is not in the list. Over a ring of
    // seven buttons, the eighth press gives the first name again.
    Names seen;
    for (int i = 0; i < count; ++i) {
        Key1(harness, key);
        seen.push_back(Focused(harness));
    }
    return seen;
}

// A name that is not found counts as not shown, so the same call also serves for widgets that do
// not exist yet.
bool Shown(SceneHarness& harness, std::string_view name) {
    const engine::Widget* widget = harness.Find(name);
    return widget != nullptr && widget->IsShownInTree();
}

// Both ends are included, and there is no line break after the last line: Lines(2, 3) gives 行2 and
// 行3, joined by one break.
std::string Lines(int from, int to) {
    std::string lines;
    for (int n = from; n <= to; ++n) {
        lines += (n == from ? "" : "\n") + Spoken(std::to_string(n), "行" + std::to_string(n));
    }
    return lines;
}

// The three options jump to different lines, 5, 7 and 9, and none of them to the line that
// follows. The line reached therefore tells which option was taken, and tells a jump from a plain
// step.
std::string ThreeWayChoice() {
    return ScriptRow({{Col::TalkNum, "1"},
                      {Col::ActorName, "Tirel"},
                      {Col::TalkText, "どうする？"},
                      {Col::Action, "選択肢3"},
                      {Col::ChoiceA, "北へ"},
                      {Col::ChoiceJumpNumA, "5"},
                      {Col::ChoiceB, "南へ"},
                      {Col::ChoiceJumpNumB, "7"},
                      {Col::ChoiceC, "東へ"},
                      {Col::ChoiceJumpNumC, "9"}});
}

TEST(KeyboardPlay, TheChoiceButtonsTakeTheFocusInOrderAndEnterTakesTheFocusedOne) {
    for (const bool controller : {false, true}) {
        SCOPED_TRACE(controller ? "controller" : "keyboard");
        StoryScene scene({Script({ThreeWayChoice(), Lines(2, 10)})});
        SceneHarness& harness = scene.Harness();
        scene.FinishTyping();
        ASSERT_TRUE(scene.Find("ChoicePanel")->IsShown());
        // The keys that go on with the story never pick an option unasked.
        Key1(harness, Key::Space);
        // Nothing has the focus when the choice appears, so Space has no button to press.
        EXPECT_EQ(Focused(harness), "(none)");
        EXPECT_TRUE(scene.Find("ChoicePanel")->IsShown());

        if (controller) {
            Names seen;
            // Five presses over three buttons go round once and stop on ChoiceButton1, which A
            // then takes.
            for (int i = 0; i < 5; ++i) {
                Pad(harness, PadButton::Down);
                seen.push_back(Focused(harness));
            }
            EXPECT_EQ(seen, (Names{"ChoiceButton0", "ChoiceButton1", "ChoiceButton2",
                                   "ChoiceButton0", "ChoiceButton1"}));
            Pad(harness, PadButton::A);
        } else {
            EXPECT_EQ(Walk(harness, Key::Down, 4),
                      (Names{"ChoiceButton0", "ChoiceButton1", "ChoiceButton2", "ChoiceButton0"}));
            // From ChoiceButton0 the first Up goes round to the last button and the second reaches
            // ChoiceButton1, so both ways of playing take the same option.
            EXPECT_EQ(Walk(harness, Key::Up, 2), (Names{"ChoiceButton2", "ChoiceButton1"}));
            Key1(harness, Key::Return);
        }
        EXPECT_FALSE(scene.Find("ChoicePanel")->IsShown());
        // The second option jumps to 7 and nowTalkNum counts from zero, which gives 6. If the key
        // also counted as a tap, the number would have moved on.
        EXPECT_EQ(scene.Story().nowTalkNum, 6) << "line 7, and no tap on top of the choice";
        EXPECT_EQ(Focused(harness), "(none)");
    }
}

TEST(KeyboardPlay, InThePlainStoryTabStillSkipsAndTheArrowsTakeNothing) {
    MapScene scene({.script = Script({Lines(1, 3)})});
    SceneHarness& harness = scene.Harness();
    // With no panel open there is nothing to focus, so Tab keeps its meaning in the story and
    // switches skipping on, then off.
    Key1(harness, Key::Down);
    EXPECT_EQ(Focused(harness), "(none)");
    Key1(harness, Key::Tab);
    EXPECT_TRUE(scene.System().isSkipMode);
    Key1(harness, Key::Tab);
    EXPECT_FALSE(scene.System().isSkipMode);
}

TEST(KeyboardPlay, TheMenuThePanelsItOpensAndTheirQuestionsAreWalkedWithKeys) {
    MapScene scene({.script = Script({Lines(1, 3)})});
    SceneHarness& harness = scene.Harness();
    Pad(harness, PadButton::Start);  // the menu key slides the menu out
    // Gives the menu time to slide out before its buttons are walked.
    harness.RunFrames(30);
    EXPECT_EQ(Walk(harness, Key::Tab, 8),
              (Names{"backLogMenuButton", "configMenuButton", "saveMenuButton", "loadMenuButton",
                     "autoMenuButton", "skipMenuButton", "popupMenuButton", "backLogMenuButton"}));
    EXPECT_FALSE(scene.System().isSkipMode) << "with the menu out, Tab moves the focus";

    // The save screen: the page tabs and the close button, then the slots
    // of the page shown, row by row.
    Walk(harness, Key::Right, 2);
    // Two steps right of backLogMenuButton is saveMenuButton.
    Key1(harness, Key::Return);
    ASSERT_TRUE(Shown(harness, "saveObjects"));
    // Opening a panel moves the focus into it, so the walk below starts at savePage0 and that name
    // comes last in the list.
    EXPECT_EQ(Focused(harness), "savePage0");
    Names expected = {"savePage1", "savePage2", "saveObjectsCloseButton"};
    // Two more tabs, the close button, ten slots and the return to the first tab make the 14
    // presses.
    for (int slot = 0; slot < 10; ++slot) {
        expected.push_back("saveButton" + std::to_string(slot));
    }
    expected.push_back("savePage0");
    EXPECT_EQ(Walk(harness, Key::Tab, 14), expected);
    // Down from the first page tab: the nearest slot below it, then the one
    // under that, then back up to the top row.
    EXPECT_EQ(Walk(harness, Key::Down, 3), (Names{"saveButton1", "saveButton6", "savePage0"}));
    // The second page's slots, through its tab.
    Key1(harness, Key::Right);
    Key1(harness, Key::Return);
    // The slot numbers run on over the pages. The second tab stands further right than the first,
    // so the nearest slot below it is saveButton12, where the first tab had saveButton1.
    EXPECT_EQ(Walk(harness, Key::Down, 1), (Names{"saveButton12"}));

    // A slot's question holds the focus; Escape gives it back to the slot.
    Key1(harness, Key::Return);
    ASSERT_TRUE(Shown(harness, "savePopup"));
    EXPECT_EQ(Focused(harness), "noButton") << "a question offers its safe answer first";
    // The question has two stops, and Tab goes round between them without reaching the slots
    // behind it.
    EXPECT_EQ(Walk(harness, Key::Tab, 2), (Names{"yesButton", "noButton"}));
    // B acts as Escape and closes only the question. The save screen takes the next Escape, and
    // each closing gives the focus back to the button that opened what was closed.
    Pad(harness, PadButton::B);
    EXPECT_FALSE(Shown(harness, "savePopup"));
    EXPECT_EQ(Focused(harness), "saveButton12");
    Key1(harness, Key::Escape);
    EXPECT_FALSE(Shown(harness, "saveObjects"));
    EXPECT_EQ(Focused(harness), "saveMenuButton");

    // The settings: the close button beside the heading, then row by row the
    // sliders with the choices beside them and the skip row under them.
    Key1(harness, Key::Left);
    // One step left of saveMenuButton is configMenuButton.
    Key1(harness, Key::Return);
    ASSERT_TRUE(Shown(harness, "ConfigPanel"));
    EXPECT_EQ(Focused(harness), "configCloseButton") << "the close button beside the heading";
    EXPECT_EQ(Walk(harness, Key::Tab, 13),
              (Names{"autoSpeedSlider", "textSpeedSlider", "textSizeButton0", "textSizeButton1",
                     "textSizeButton2", "bgmSlider", "seSlider", "highContrastButton0",
                     "highContrastButton1", "textBoxSlider", "skipReadOnlyButton",
                     "skipAllButton", "configCloseButton"}));
    Key1(harness, Key::Tab);
    EXPECT_EQ(Focused(harness), "autoSpeedSlider");
    // Read first because the comparison needs a starting value. On a slider, Right raises the
    // value and does not move the focus.
    const float before = scene.System().autoSpeedSlider->Value();
    Key1(harness, Key::Right);
    EXPECT_GT(scene.System().autoSpeedSlider->Value(), before);
    // The setting follows the slider while the panel is still open.
    EXPECT_FLOAT_EQ(scene.System().autoSpeed, scene.System().autoSpeedSlider->Value());
    // Down goes from row to row and passes over the controls beside the first one, so it is round
    // after seven presses where Tab needed thirteen.
    EXPECT_EQ(Walk(harness, Key::Down, 7),
              (Names{"textSpeedSlider", "bgmSlider", "seSlider", "textBoxSlider",
                     "skipReadOnlyButton", "configCloseButton", "autoSpeedSlider"}));
    // The close button lies above the first slider, as the end of the walk down showed, so Up and
    // Return close the panel.
    Key1(harness, Key::Up);
    Key1(harness, Key::Return);
    EXPECT_FALSE(Shown(harness, "ConfigPanel"));
    EXPECT_EQ(Focused(harness), "configMenuButton");

    // その他 and its question to go back to the title.
    Key1(harness, Key::Left);
    // The first step left reached backLogMenuButton; this one goes round the start of the row to
    // popupMenuButton.
    Key1(harness, Key::Left);
    Key1(harness, Key::Return);
    ASSERT_TRUE(Shown(harness, "popup"));
    EXPECT_EQ(Focused(harness), "titleButton");
    Key1(harness, Key::Return);
    ASSERT_TRUE(Shown(harness, "titleCheckPopup"));
    EXPECT_EQ(Focused(harness), "noButton");
    // With a button focused, Space presses it as Return does. In the story's choice it did nothing
    // because no button had the focus.
    Key1(harness, Key::Space);
    EXPECT_FALSE(Shown(harness, "titleCheckPopup"));
    EXPECT_EQ(Focused(harness), "titleButton");

    // Sliding the menu back leaves nothing to focus: the story's keys again.
    Key1(harness, Key::Escape);
    // The first Escape closed the popup; this one sends the menu back, which again takes some
    // frames.
    Key1(harness, Key::Escape);
    harness.RunFrames(30);
    EXPECT_EQ(Focused(harness), "(none)");
    EXPECT_EQ(harness.ErrorCount(), 0u);
}

TEST(KeyboardPlay, OnTheMapTheFocusGoesOverTheShownFloorAndThePopupKeepsIt) {
    MapScene scene({.script = Script({map_testing::MapLine("1", "0"), Lines(2, 3)})});
    SceneHarness& harness = scene.Harness();
    scene.ArmMap();
    Pad(harness, PadButton::Y);
    // Waits until the panel shows, for at most 30 frames, so the test does not rest on an exact
    // opening time.
    harness.RunUntil([&] { return Shown(harness, "mapPanel"); }, 30);
    harness.RunFrames(2);

    Names walk = Walk(harness, Key::Tab, 5);
    EXPECT_EQ(walk, (Names{"floorButton0", "floorButton1", "floorButton2", "floorButton3",
                           "mapCloseButton"}));
    // Then the rooms of the first floor only, each once, and round again.
    Names rooms;
    // The comma presses Tab first and then yields the name of the focused widget, once before the
    // loop and once after each room. The walk is over when it is back at floorButton0.
    for (std::string next = (Key1(harness, Key::Tab), Focused(harness)); next != "floorButton0";
         next = (Key1(harness, Key::Tab), Focused(harness))) {
        rooms.push_back(next);
        // A focus that circled among the rooms would never reach floorButton0. The limit turns
        // that endless loop into a failure.
        ASSERT_LT(rooms.size(), 60u);
    }
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(rooms.empty());
    for (const std::string& room : rooms) {
        const auto* widget = harness.Find(room);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->Parent()->Name(), "floorPanel0") << room;
    }

    // The second floor through its button.
    Key1(harness, Key::Right);
    // One step right of floorButton0 is floorButton1, the button of the second floor.
    Key1(harness, Key::Return);
    Key1(harness, Key::Down);
    ASSERT_EQ(harness.Find(Focused(harness))->Parent()->Name(), "floorPanel1");

    // The room's popup holds the focus; here the room leads nowhere, so its
    // move button is hidden and only 閉じる is there.
    const std::string room = Focused(harness);
    Key1(harness, Key::Return);
    ASSERT_TRUE(Shown(harness, "mapPopUp"));
    EXPECT_EQ(Focused(harness), "closeButton");
    // With a single button in the popup, Tab comes back to it and does not leave for the rooms
    // behind.
    EXPECT_EQ(Walk(harness, Key::Tab, 2), (Names{"closeButton", "closeButton"}));
    Key1(harness, Key::Return);
    EXPECT_FALSE(Shown(harness, "mapPopUp"));
    EXPECT_EQ(Focused(harness), room);
    Pad(harness, PadButton::B);
    harness.RunUntil([&] { return !Shown(harness, "mapPanel"); }, 30);
    EXPECT_EQ(harness.ErrorCount(), 0u);
}

TEST(KeyboardPlay, TheBacklogsEntriesAndItsQuestionAreWalkedWithKeys) {
    StoryScene scene({Script({Lines(1, 4)})});
    SceneHarness& harness = scene.Harness();
    // Three steps on from the first line make four lines read, which become the entries Log0 to
    // Log3.
    for (int i = 0; i < 3; ++i) {
        scene.Advance();
    }
    scene.FinishTyping();
    harness.Push({engine::InputEvent::Type::Wheel, {960, 400}, 1.0f});
    harness.RunFrames(2);
    ASSERT_TRUE(Shown(harness, "BackLogPanel"));
    EXPECT_EQ(Walk(harness, Key::Tab, 6),
              (Names{"backLogClose", "Log0", "Log1", "Log2", "Log3", "backLogClose"}));
    // From backLogClose the second step is Log1, an earlier line than the one shown. A jump taken
    // by mistake would therefore change nowTalkNum from 3.
    Walk(harness, Key::Tab, 2);
    Key1(harness, Key::Return);
    ASSERT_TRUE(Shown(harness, "jumpCheckPopup"));
    EXPECT_EQ(Focused(harness), "noButton");
    // Between two buttons Left goes round as well, so the focus ends on noButton again and Return
    // declines the jump.
    EXPECT_EQ(Walk(harness, Key::Left, 2), (Names{"yesButton", "noButton"}));
    Key1(harness, Key::Return);
    EXPECT_FALSE(Shown(harness, "jumpCheckPopup"));
    EXPECT_EQ(Focused(harness), "Log1");
    EXPECT_EQ(scene.Story().nowTalkNum, 3) << "no jump was taken";
}

TEST(KeyboardPlay, EnterAndTheControllersAGoOnFromACutInLikeATap) {
    StoryScene scene({Script({ScriptRow({{Col::TalkNum, "1"},
                                         {Col::Action, "画像カットイン"},
                                         {Col::Cutin, "memo"},
                                         {Col::Item, "メモ"},
                                         {Col::TalkText, "メモ"}}),
                              ScriptRow({{Col::TalkNum, "2"},
                                         {Col::Action, "画像カットイン"},
                                         {Col::Cutin, "photo"},
                                         {Col::TalkText, "写真"}}),
                              Lines(3, 4)}),
                      {"Images/CutSprites/memo", "Images/CutSprites/photo"}});
    SceneHarness& harness = scene.Harness();
    scene.FinishTyping();
    ASSERT_TRUE(scene.Find("ItemCut")->IsShown());
    Pad(harness, PadButton::A);
    EXPECT_FALSE(scene.Find("ItemCut")->IsShown());
    EXPECT_EQ(scene.Story().nowTalkNum, 1);
    scene.FinishTyping();
    // The first row names an item and comes up in ItemCut; this one has none and comes up in
    // SpriteCut.
    ASSERT_TRUE(scene.Find("SpriteCut")->IsShown());
    Key1(harness, Key::Space);
    EXPECT_FALSE(scene.Find("SpriteCut")->IsShown());
    EXPECT_EQ(scene.Story().nowTalkNum, 2) << "one step per key, as one tap";
}

// The last two tests start at the title and at the chapter card, so they need the registered
// scenes themselves. The card's test also goes on from there into "Game".
engine::SceneRegistry Registry() {
    engine::SceneRegistry registry;
    yonkai::RegisterScenes(registry);
    return registry;
}

TEST(KeyboardPlay, TheTitleMenuAndItsQuestionAreWalkedWithKeys) {
    SceneHarness::Options options;
    // A game in progress and a save are stored, and the walk below meets continueButton and
    // loadGameButton. SAVE_DATA0 also serves at the end to show that nothing was erased.
    options.prepareStore = [](engine::PreferencesStore& p) {
        p.SetInt("UPDATE0", 1);
        p.SetInt("GAME_IN_PROGRESS", 1);
        p.SetString("SAVE_DATA0", "x");
    };
    SceneHarness harness(Registry(), "Title", std::move(options));
    Key1(harness, Key::Return);
    ASSERT_TRUE(Shown(harness, "newGameButton"));
    // The first Down lands on continueButton. There are six buttons, so the seventh press is back
    // at it.
    EXPECT_EQ(Walk(harness, Key::Down, 7),
              (Names{"continueButton", "newGameButton", "loadGameButton", "creditButton",
                     "resetButton", "quitGameButton", "continueButton"}));
    // Three steps up from continueButton go round the end: quitGameButton, resetButton,
    // creditButton.
    Walk(harness, Key::Up, 3);
    ASSERT_EQ(Focused(harness), "creditButton");
    Key1(harness, Key::Return);
    ASSERT_TRUE(Shown(harness, "aboutApp"));
    EXPECT_EQ(Focused(harness), "creditCloseButton");
    Key1(harness, Key::Return);
    // Closing the credits gave the focus back to creditButton, so a single Down reaches
    // resetButton.
    EXPECT_EQ(Walk(harness, Key::Down, 1), (Names{"resetButton"}));
    Key1(harness, Key::Return);
    ASSERT_TRUE(Shown(harness, "resetQuestion"));
    // Enter pressed once too often keeps every save.
    EXPECT_EQ(Focused(harness), "noButton");
    Key1(harness, Key::Return);
    EXPECT_FALSE(Shown(harness, "resetQuestion"));
    EXPECT_TRUE(harness.Prefs().HasKey("SAVE_DATA0"));
    EXPECT_EQ(Focused(harness), "resetButton");
}

TEST(KeyboardPlay, TheFirstChaptersCardGoesOnWithEnterOnceItHasFadedIn) {
    SceneHarness::Options options;
    options.prepareStore = [](engine::PreferencesStore& p) {
        p.SetInt("UPDATE0", 1);
        p.SetInt("CHAPTER_DATA", 1);
    };
    SceneHarness harness(Registry(), "ChapterChange", std::move(options));
    // This component belongs to the chapter card's scene, so it is read only until the wait for
    // "Game" begins.
    auto& card = *harness.CurrentScene().FindComponent<yonkai::ChapterChangeManager>();
    Key1(harness, Key::Return);
    EXPECT_FALSE(card.touched) << "not during the fade-in";
    // canTap tells when the card takes input. The key is the same as before, so only the moment of
    // the press makes the difference.
    harness.RunUntil([&] { return card.canTap; }, 400);
    Key1(harness, Key::Return);
    EXPECT_TRUE(card.touched);
    harness.RunUntil([&] { return harness.CurrentScene().Name() == "Game"; }, 400);
}

}  // namespace

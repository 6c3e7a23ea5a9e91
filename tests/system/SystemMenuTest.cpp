/*
 * Drives the in-game menu as a player would, with button presses, keys and clicks on a full map
 * scene, and checks the sliding buttons, the settings panel, the save panel and the popups. Input
 * is queued and takes effect when frames run, whereas direct calls such as ShowConfig act at once.
 * Two rules run through the tests: an open panel holds the story in Wait, and settings work
 * immediately but reach the store only when the panel is closed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "map/MapScene.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Slider.h"
#include "story/ScriptText.h"

namespace {

using map_testing::MapScene;
using story_testing::Narration;
using story_testing::Script;

std::string TwoLines() {
    return Script({Narration("1", "一行目"), Narration("2", "二行目"), Narration("3", "三行目")});
}

// Reads the position on the canvas, so widgets can be compared even when they have different
// parents.
float X(engine::Widget* widget) {
    return widget->CanvasRect().x;
}

TEST(SystemMenu, ASecondPressDuringTheSlideOutPutsEachButtonOutAtOnceAndSlidesItBack) {
    MapScene scene({.script = TwoLines()});
    auto& system = scene.System();
    // The buttons rest behind the config button while the menu is closed, so its x is the goal of
    // the slide back.
    const float closedX = X(system.configButton);
    scene.Harness().Press("configButton");
    scene.Harness().RunFrames(1);
    EXPECT_EQ(system.key, 1);
    // Five frames in all, fewer than the full slide needs, so the second press comes while the
    // buttons are still moving.
    scene.Harness().RunFrames(4);
    engine::Widget* farthest = system.settingButton.back();
    const float openX = X(system.settingButtonPos.back());
    // Open lies to the left of closed, so a button still on its way out has a larger x than its
    // goal.
    ASSERT_GT(X(farthest), openX) << "still on its way out";

    // The next frame moves the button 0.8 * 120 = 96 units back to the right. Finding it at openX
    // + 96 shows that it jumped to the open position first; a slide that turned round where it was
    // would end up further right.
    system.ShowConfigButtons();
    EXPECT_EQ(system.key, -1);
    scene.Harness().RunFrames(1);
    // The slide out ended at its goal; the slide back took one step from there.
    EXPECT_NEAR(X(farthest), openX + 0.8f * 120.0f, 0.01f);
    EXPECT_TRUE(farthest->IsShown());

    scene.Harness().RunUntil(
        [&] {
            // Both conditions must hold for each button: back at the closed position and hidden.
            // Hiding a button too early or leaving it visible keeps the wait going until it runs
            // out.
            for (engine::Widget* button : system.settingButton) {
                if (button->IsShown() || std::abs(X(button) - closedX) > 0.01f) {
                    return false;
                }
            }
            return true;
        },
        60);
}

TEST(SystemMenu, TheButtonsSlideAllTheWayOutInAboutAQuarterOfASecond) {
    MapScene scene({.script = TwoLines()});
    auto& system = scene.System();
    system.ShowConfigButtons();
    int frames = 0;
    scene.Harness().RunUntil(
        [&] {
            // Counts how often the condition is asked, which stands for the frames the slide
            // takes. At 60 frames a second a quarter of a second is 15, inside the accepted 12 to
            // 20.
            ++frames;
            return std::abs(X(system.settingButton.back()) - X(system.settingButtonPos.back())) <
                   0.01f;
        },
        60);
    EXPECT_GE(frames, 12);
    EXPECT_LE(frames, 20);
    // The wait watched the last button alone, so the others are checked here against their own
    // goals.
    for (std::size_t i = 0; i < system.settingButton.size(); ++i) {
        EXPECT_TRUE(system.settingButton[i]->IsShown());
        EXPECT_NEAR(X(system.settingButton[i]), X(system.settingButtonPos[i]), 0.01f);
    }
}

TEST(SystemMenu, SettingsTakeEffectWhileTheSlidersMoveAndAreStoredOnlyOnClose) {
    MapScene scene({.script = TwoLines()});
    auto& system = scene.System();
    auto& prefs = scene.Harness().Prefs();
    system.ShowConfig(true);
    EXPECT_EQ(scene.Story().state, yonkai::StoryState::Wait);
    // Setting the sliders from code is enough to trigger the change; no frame runs before the new
    // values are checked.
    system.textSpeedSlider->SetValue(2.0f);
    system.autoSpeedSlider->SetValue(3.0f);
    system.textBoxSlider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(scene.Story().rapidSpeed, 2.0f);
    EXPECT_FLOAT_EQ(system.autoSpeed, 3.0f);
    EXPECT_FLOAT_EQ(system.textBox->Tint().a, 0.3f);
    EXPECT_FLOAT_EQ(system.nameBox->Tint().a, 0.3f);
    scene.Harness().RunFrames(2);
    // -1 is the fallback passed to GetFloat, and getting it back means the key was not written
    // while the panel was open.
    EXPECT_FLOAT_EQ(prefs.GetFloat("TEXT_SPEED", -1.0f), -1.0f);

    // Escape closes the panel by the same path that stores the settings, so the values appear in
    // the store after this frame.
    scene.Harness().PressKey(engine::Key::Escape);
    scene.Harness().RunFrames(1);
    EXPECT_FALSE(system.ConfigPanel->IsShown());
    EXPECT_EQ(scene.Story().state, yonkai::StoryState::Idle);
    EXPECT_FLOAT_EQ(prefs.GetFloat("TEXT_SPEED", -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("AUTO_SPEED", -1.0f), 3.0f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("TEXT_BOX_ALPHA", -1.0f), 0.3f);
    // The music volume was not touched, yet it is stored too: closing writes the current settings,
    // not just the changed ones.
    EXPECT_FLOAT_EQ(prefs.GetFloat("BGM_VOLUME", -1.0f), 1.0f);

    // A new scene starts from what was stored; a change left open is lost.
    system.ShowConfig(true);
    system.textSpeedSlider->SetValue(0.5f);
    // From here the checks go through next, the manager of the newly entered scene. The 0.5 set
    // above never reached the store, so the 2.0 from the earlier close comes back.
    auto& next = scene.Harness().Enter<yonkai::SystemManager>("Game");
    EXPECT_FLOAT_EQ(next.storyManager->rapidSpeed, 2.0f);
    EXPECT_FLOAT_EQ(next.textSpeedSlider->Value(), 2.0f);
    EXPECT_FLOAT_EQ(next.textBox->Tint().a, 0.3f);
}

TEST(SystemMenu, TheSkipModeRowTakesEffectAtOnceAndIsStoredOnlyOnClose) {
    MapScene scene({.script = TwoLines()});
    auto& prefs = scene.Harness().Prefs();
    // Takes the manager as a parameter because a second one replaces the first later in the test.
    // The pair is ordered read-only mark, then all mark.
    auto marks = [&](yonkai::SystemManager& system) {
        return std::pair{system.skipReadOnlyMark->IsShown(), system.skipAllMark->IsShown()};
    };
    EXPECT_FALSE(scene.System().skipReadOnly) << "every line by default";
    EXPECT_EQ(marks(scene.System()), std::pair(false, true));

    scene.System().ShowConfig(true);
    scene.Harness().RunFrames(1);
    scene.Harness().Press("skipReadOnlyButton");
    scene.Harness().RunFrames(1);
    EXPECT_TRUE(scene.System().skipReadOnly);
    EXPECT_EQ(marks(scene.System()), std::pair(true, false));
    // The mode is already active, but the key must not exist until the close button is pressed.
    EXPECT_FALSE(prefs.HasKey("SKIP_READ_ONLY"));
    scene.Harness().Press("configCloseButton");
    scene.Harness().RunFrames(1);
    EXPECT_FALSE(scene.System().ConfigPanel->IsShown());
    EXPECT_EQ(prefs.GetInt("SKIP_READ_ONLY", -1), 1);

    auto& next = scene.Harness().Enter<yonkai::SystemManager>("Game");
    EXPECT_TRUE(next.skipReadOnly);
    EXPECT_EQ(marks(next), std::pair(true, false));
    next.ShowConfig(true);
    scene.Harness().RunFrames(1);
    scene.Harness().Press("skipAllButton");
    scene.Harness().RunFrames(1);
    EXPECT_FALSE(next.skipReadOnly);
    // Entering the scene again leaves the panel without closing it, so the switch to all lines is
    // dropped and the stored 1 stays.
    scene.Harness().Enter<yonkai::SystemManager>("Game");
    EXPECT_EQ(prefs.GetInt("SKIP_READ_ONLY", -1), 1) << "a change left open is lost";
}

TEST(SystemMenu, ASavePanelOpenedWhileTypingHoldsTheStoryAndClosingItSetsIdle) {
    MapScene scene({.script = TwoLines()});
    // Two frames bring the story into typing, the state the panel has to interrupt; the assertion
    // below makes sure of it.
    scene.Harness().RunFrames(2);
    ASSERT_EQ(scene.Story().state, yonkai::StoryState::PlayingText);
    scene.System().isAutoMode = true;
    scene.System().ShowSavePanel(true);
    EXPECT_EQ(scene.Story().state, yonkai::StoryState::Wait);
    EXPECT_FALSE(scene.System().isAutoMode);
    scene.System().ShowSavePanel(false);
    // Closing does not return to PlayingText, although the line was still being typed when the
    // panel opened.
    EXPECT_EQ(scene.Story().state, yonkai::StoryState::Idle);
}

TEST(SystemMenu, AnOpenPanelTakesEveryTapAndKeyAndEscapeClosesTheFrontOneFirst) {
    MapScene scene({.script = TwoLines()});
    auto& system = scene.System();
    scene.Scene().FinishTyping();
    system.ShowPopup(true);
    scene.Harness().Press("quitButton");
    scene.Harness().RunFrames(1);
    ASSERT_TRUE(scene.Find("quitCheckPopup")->IsShown());

    // Three ways past the panels are tried at once: Space and a click would advance the story, and
    // A would turn on auto mode.
    scene.Harness().PressKey(engine::Key::Space);
    scene.Harness().Click({960, 300});
    scene.Harness().PressKey(engine::Key::A);
    scene.Harness().RunFrames(3);
    EXPECT_EQ(scene.Story().nowTalkNum, 0);
    EXPECT_FALSE(system.isAutoMode);

    // One Escape closes one panel, starting with the quit check, which lies in front of the popup
    // it was opened from.
    scene.Harness().PressKey(engine::Key::Escape);
    scene.Harness().RunFrames(1);
    EXPECT_FALSE(scene.Find("quitCheckPopup")->IsShown());
    EXPECT_TRUE(system.popup->IsShown());
    scene.Harness().PressKey(engine::Key::Escape);
    scene.Harness().RunFrames(1);
    EXPECT_FALSE(system.popup->IsShown());
    // The second Escape was used up by the popup and must not slide out the menu as well.
    EXPECT_EQ(system.key, -1);

    scene.Harness().PressKey(engine::Key::Escape);
    scene.Harness().RunFrames(1);
    EXPECT_EQ(system.key, 1) << "with nothing open, Escape slides the menu out";
    scene.Harness().PressKey(engine::Key::Space);
    scene.Harness().RunFrames(1);
    EXPECT_EQ(scene.Story().nowTalkNum, 1);
}

TEST(SystemMenu, ARightClickHidesTheInterfaceUntilAClickThatDoesNothingElse) {
    MapScene scene({.script = TwoLines()});
    scene.Scene().FinishTyping();
    engine::Widget* textBox = scene.Find("textBox");
    scene.Harness().Push({engine::InputEvent::Type::SecondaryClick, {960, 400}});
    scene.Harness().RunFrames(1);
    EXPECT_FALSE(textBox->IsShown());
    EXPECT_FALSE(scene.Find("menuBar")->IsShown());

    // The click is spent on bringing the interface back. With typing finished it would otherwise
    // have advanced the story, so the number staying at 0 shows that it went no further.
    scene.Harness().Click({960, 400});
    scene.Harness().RunFrames(2);
    EXPECT_TRUE(textBox->IsShown());
    EXPECT_TRUE(scene.Find("menuBar")->IsShown());
    EXPECT_EQ(scene.Story().nowTalkNum, 0);

    scene.Harness().Push({engine::InputEvent::Type::SecondaryClick, {960, 400}});
    scene.Harness().RunFrames(1);
    scene.Harness().PressKey(engine::Key::Space);
    scene.Harness().RunFrames(2);
    EXPECT_TRUE(textBox->IsShown());
    EXPECT_EQ(scene.Story().nowTalkNum, 0) << "the key only brought the interface back";
}

TEST(SystemMenu, MOpensTheMapOnlyWhileItsButtonIsShown) {
    // The first line is plain narration without the map button; the second is the map line that
    // brings it up.
    MapScene scene({.script = Script({Narration("1", "廊下"), map_testing::MapLine("2", "0")})});
    scene.Scene().FinishTyping();
    scene.Harness().PressKey(engine::Key::M);
    // Ten frames give a panel that opens with a delay time to appear, so the check below does not
    // pass merely by looking too early.
    scene.Harness().RunFrames(10);
    EXPECT_FALSE(scene.Find("mapPanel")->IsShown());
    // Advance moves to the map line, and its typing is finished before M is pressed again, as it
    // was for the first press.
    scene.Scene().Advance();
    scene.Scene().FinishTyping();
    scene.Harness().RunFrames(1);
    scene.Harness().PressKey(engine::Key::M);
    scene.Harness().RunFrames(10);
    EXPECT_TRUE(scene.Find("mapPanel")->IsShown());
}

}  // namespace

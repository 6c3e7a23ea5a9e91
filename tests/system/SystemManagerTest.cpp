/*
 * Checks the auto and skip modes and the speeds read from the store, by sending keys to a running
 * story scene and reading the manager's public fields after a frame. A key takes effect only when
 * a frame runs, so each push is followed by RunFrames.
 */
#include "system/SystemManager.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "story/ScriptText.h"
#include "story/StoryScene.h"

namespace {

using story_testing::Script;
using story_testing::Spoken;
using story_testing::StoryScene;

TEST(SystemManagerTest, AutoAndSkipAreNeverOnTogetherAndShowOnlyTheirOwnMark) {
    StoryScene scene({Script({Spoken("1", "あ"), Spoken("2", "い")}), {}, {"Sound/SE/Select"}});
    auto& system = *scene.Harness().CurrentScene().FindComponent<yonkai::SystemManager>();
    struct Step {
        engine::Key key;
        bool autoOn, skipOn;
    };
    // Each row is the state after its key. Pressing the other mode's key switches modes in one
    // press, as in the second row, where A turns auto on and skip off; pressing the same key again
    // turns the mode off.
    const Step steps[] = {{engine::Key::Tab, false, true}, {engine::Key::A, true, false},
                          {engine::Key::A, false, false},  {engine::Key::A, true, false},
                          {engine::Key::Tab, false, true}, {engine::Key::Tab, false, false}};
    for (const Step& step : steps) {
        scene.Harness().PressKey(step.key);
        scene.RunFrames(1);
        EXPECT_EQ(system.isAutoMode, step.autoOn);
        EXPECT_EQ(system.isSkipMode, step.skipOn);
        EXPECT_EQ(system.autoIcon->IsShown(), step.autoOn);
        EXPECT_EQ(system.skipIcon->IsShown(), step.skipOn);
    }
}

TEST(SystemManagerTest, HoldingCtrlSkipsOnlyWhileHeld) {
    StoryScene scene({Script({Spoken("1", "あ"), Spoken("2", "い")})});
    auto& system = *scene.Harness().CurrentScene().FindComponent<yonkai::SystemManager>();
    scene.Harness().Push({engine::InputEvent::Type::KeyDown, {}, 0.0f, engine::Key::Ctrl});
    scene.RunFrames(30);
    EXPECT_TRUE(system.isSkipMode);
    EXPECT_EQ(scene.Story().nowTalkNum, 1) << "skipped on while held";
    scene.Harness().Push({engine::InputEvent::Type::KeyUp, {}, 0.0f, engine::Key::Ctrl});
    scene.RunFrames(1);
    EXPECT_FALSE(system.isSkipMode);
}

TEST(SystemManagerTest, SettingsComeFromTheStore) {
    // The function fills the store before the scene is built, since the manager takes its settings
    // from there when it is created.
    StoryScene scene({Script({Spoken("1", "あ")}), {}, {}, [](engine::PreferencesStore& p) {
                          p.SetFloat("AUTO_SPEED", 2.5f);
                          p.SetFloat("TEXT_SPEED", 1.5f);
                      }});
    auto& system = *scene.Harness().CurrentScene().FindComponent<yonkai::SystemManager>();
    EXPECT_FLOAT_EQ(system.autoSpeed, 2.5f);
    EXPECT_FLOAT_EQ(scene.Story().rapidSpeed, 1.5f);
}

}  // namespace

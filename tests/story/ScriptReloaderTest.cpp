/*
 * Checks that a script saved while the story runs is taken up: the current line is shown again
 * with its new text, a broken script is reported while the old lines play on, and Shift+R reloads
 * by hand. One scene goes through these steps in turn, so each relies on the position and script
 * the step before left behind.
 */
#include "story/ScriptReloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "story/ScriptText.h"
#include "story/StoryScene.h"

namespace {

using story_testing::Narration;
using story_testing::Script;
using story_testing::StoryScene;

// Writes the section's script as an author's save would, a little later
// than the last write, so that the change is seen whatever the clock's grain.
void SaveScript(StoryScene& scene, const std::string& script) {
    const auto path = scene.AssetsDir() / "CSVdata/Chapter0 - Section0.csv";
    const auto before = std::filesystem::last_write_time(path);
    std::ofstream(path, std::ios::binary) << script;
    // Has to come after the write, which would otherwise set a time of its own; the temporary
    // stream is closed by the end of its statement.
    std::filesystem::last_write_time(path, before + std::chrono::seconds(2));
}

TEST(ScriptReloader, ASavedScriptShowsTheCurrentLineAgainAndABrokenOneKeepsTheOld) {
    StoryScene scene({Script({Narration("1", "一"), Narration("2", "二"), Narration("3", "三")})});
    scene.ReachLine(1);
    SaveScript(scene,
               Script({Narration("1", "一"), Narration("2", "直した二"), Narration("3", "三")}));
    scene.RunFrames(40);
    scene.FinishTyping();
    EXPECT_EQ(scene.ShownText(), u"直した二");
    EXPECT_EQ(scene.Story().nowTalkNum, 1);

    // The talk number "two" is what breaks this script. It also has two rows instead of three, so
    // the count of 3 below shows that the old list is still in use.
    SaveScript(scene, Script({Narration("1", "一"), Narration("two", "壊れた行")}));
    scene.RunFrames(40);
    EXPECT_TRUE(scene.Find("scriptDiagnostics")->IsShown());
    EXPECT_EQ(scene.ShownText(), u"直した二") << "the old script goes on";
    EXPECT_EQ(scene.Story().storyDataList.size(), 3u);
    // The broken file stays in place for 40 frames and yet is reported once, not again and again.
    EXPECT_EQ(scene.Harness().ErrorCount(), 1u);

    scene.Story().TapAction();
    scene.FinishTyping();
    EXPECT_EQ(scene.ShownText(), u"三");

    // Shift+R reloads by hand; the good script clears the mistakes.
    SaveScript(scene,
               Script({Narration("1", "一"), Narration("2", "二"), Narration("3", "三度目")}));
    // Shift goes down without an up event, so it is still held when R is pressed.
    scene.Harness().Push({engine::InputEvent::Type::KeyDown, {}, 0.0f, engine::Key::Shift});
    scene.Harness().PressKey(engine::Key::R);
    scene.RunFrames(1);
    scene.FinishTyping();
    EXPECT_EQ(scene.ShownText(), u"三度目");
    EXPECT_FALSE(scene.Find("scriptDiagnostics")->IsShown());
}

}  // namespace

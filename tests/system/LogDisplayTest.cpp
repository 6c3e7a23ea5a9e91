/*
 * Checks that log lines reach an on-screen label, and that the display keeps a limited number of
 * them and lets go of the log when its scene ends. A line written to the harness's log shows up in
 * the label at once, without running a frame.
 */
#include "system/LogDisplay.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/widgets/Label.h"
#include "support/SceneHarness.h"

namespace {

engine::SceneRegistry Scenes() {
    engine::SceneRegistry registry;
    registry.Register("Diagnostics", [](engine::Scene& scene) {
        auto& display = scene.AddComponent<yonkai::LogDisplay>();
        display.message = &scene.Root().Add<engine::Label>("message");
    });
    registry.Register("Empty", [](engine::Scene&) {});
    return registry;
}

TEST(LogDisplayTest, ShowsEveryMessageOfEitherLevelAfterALineBreakWhileItLives) {
    testing_support::SceneHarness harness(Scenes(), "Diagnostics");
    auto& label = *harness.Root().FindChild<engine::Label>("message");
    // Drops whatever was logged while the scene was being set up, so the comparison below sees
    // just these two lines.
    label.SetText("");
    harness.GetLog().Info("一つ目");
    harness.GetLog().Error("二つ目");
    EXPECT_EQ(label.Text(), "\n一つ目\n二つ目");

    harness.Loop().LoadScene("Empty");
    harness.RunFrames(1);
    // The display unsubscribed with its scene: under the sanitizers a line
    // reaching its destroyed label would fail here.
    harness.GetLog().Info("after the scene went");
}

TEST(LogDisplayTest, KeepsOnlyTheNewestLines) {
    testing_support::SceneHarness harness(Scenes(), "Diagnostics");
    auto& label = *harness.Root().FindChild<engine::Label>("message");
    for (std::size_t i = 0; i < yonkai::LogDisplay::kKeptLines + 10; ++i) {
        harness.GetLog().Info("line " + std::to_string(i));
    }
    const std::string text = label.Text();
    // Each line brings its own leading break, so the number of breaks equals the number of lines
    // kept.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
              static_cast<long>(yonkai::LogDisplay::kKeptLines));
    EXPECT_EQ(text.find("line 9\n"), std::string::npos);
    EXPECT_NE(text.find("\nline 10\n"), std::string::npos);
}

}  // namespace

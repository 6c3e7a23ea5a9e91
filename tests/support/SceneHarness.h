#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/RecordingAudio.h"
#include "platform/capture/CanvasCapture.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/SceneRegistry.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/text/TextSystem.h"
#include "support/TempDir.h"

namespace testing_support {

// The path of the shared fixture assets folder.
std::filesystem::path FixtureAssets();

// A log and the fixture assets found through it, for a test of one service.
struct FixtureResources {
    engine::Log log;
    engine::Resources fixtures{FixtureAssets(), log};
};

// Runs a registered scene the way the game does, with no window and no audio
// device: fixed frame time, fixture assets, a temporary data folder, every
// log line kept.
class SceneHarness {
public:
    struct Options {
        std::filesystem::path assets = FixtureAssets();
        double frameSeconds = 1.0 / 60.0;
        // Runs on the fresh store before the first scene is built.
        std::function<void(engine::PreferencesStore&)> prepareStore;
        // The data folder; by default a temporary one that goes with the harness.
        std::filesystem::path dataDir;
    };

    SceneHarness(engine::SceneRegistry registry, std::string_view firstScene);
    SceneHarness(engine::SceneRegistry registry, std::string_view firstScene, Options options);
    ~SceneHarness();

    void RunFrames(int count);
    // Runs frames until `condition` holds, at most `maxFrames`; a test
    // failure (not a hang) when it never does. Returns whether it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

    // Input for the next frame.
    void Click(engine::Vec2 point);
    void Press(std::string_view widgetName);
    void PressKey(engine::Key key);
    void Push(const engine::InputEvent& event) { input.Push(event); }

    engine::Scene& CurrentScene() { return *loop->CurrentScene(); }

    // Changes to `scene`, runs the frame of the change and gives the new
    // scene's component of type T.
    template <class T>
    T& Enter(std::string_view scene) {
        loop->LoadScene(scene);
        RunFrames(1);
        T* component = CurrentScene().FindComponent<T>();
        if (component == nullptr) {
            throw std::runtime_error("scene " + std::string(scene) + " has no such component");
        }
        return *component;
    }
    engine::Widget& Root() { return loop->CurrentScene()->Root(); }
    engine::Widget* Find(std::string_view widgetName) { return Root().FindDescendant(widgetName); }
    engine::PreferencesStore& Prefs() { return *prefs; }
    engine::FixedStepClock& FrameClock() { return clock; }
    engine::Log& GetLog() { return log; }
    engine::RecordingAudio& Audio() { return audio; }
    engine::FrameLoop& Loop() { return *loop; }
    std::uint64_t Frame() const { return loop->FrameNumber(); }
    const std::filesystem::path& DataDir() const { return dataDir; }

    struct Line {
        std::uint64_t frame;
        engine::LogLevel level;
        std::string message;
    };
    const std::vector<Line>& Lines() const { return lines; }
    // Whether any line so far contains `text`.
    bool Logged(std::string_view text) const;
    // The frame of the first line containing `text`, or 0.
    std::uint64_t FrameOf(std::string_view text) const;
    std::size_t ErrorCount() const;

private:
    engine::SceneRegistry registry;
    TempDir temporaryDir;
    std::filesystem::path dataDir;
    engine::Log log;
    engine::FixedStepClock clock;
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::Resources resources;
    engine::Input input;
    engine::HeadlessHost host;
    std::unique_ptr<engine::TextSystem> textSystem;
    engine::RecordingAudio audio;
    engine::CanvasCapture capture;
    std::unique_ptr<engine::FrameLoop> loop;
    std::vector<Line> lines;
};

}  // namespace testing_support

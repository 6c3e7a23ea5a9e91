/*
 * Builds the services a scene needs, starts the frame loop on the first scene and then lets a test
 * drive it by hand. Frames run only when asked for, input is queued for the loop to pick up, and
 * log lines are kept with their frame number so that tests can search them later.
 */
#include "support/SceneHarness.h"

#include <gtest/gtest.h>

#include <iostream>

namespace testing_support {

std::filesystem::path FixtureAssets() {
    return std::filesystem::path(YONKAI_TEST_FIXTURES) / "assets";
}

SceneHarness::SceneHarness(engine::SceneRegistry sceneRegistry, std::string_view firstScene)
    : SceneHarness(std::move(sceneRegistry), firstScene, Options{}) {}

// Members are initialised in the order the header declares them, whatever the order here:
// temporaryDir must come before dataDir, log before the services that take it, and resources
// before audio.
SceneHarness::SceneHarness(engine::SceneRegistry sceneRegistry, std::string_view firstScene,
                           Options options)
    : registry(std::move(sceneRegistry)),
      dataDir(options.dataDir.empty() ? temporaryDir.Path() : options.dataDir),
      clock(options.frameSeconds),
      resources(options.assets, log),
      host(log),
      audio(resources),
      capture(log) {
    // Subscribed before the store is opened, so that its messages are kept too. Until the loop
    // exists, lines are filed under frame 0.
    log.Subscribe([this](const engine::LogLine& line) {
        lines.push_back({loop ? loop->FrameNumber() : 0, line.level, line.message});
    });
    prefs = engine::PreferencesStore::Open(dataDir / "prefs.sqlite3", log);
    // Has to happen before Begin below, so that the first scene finds the prepared values.
    if (options.prepareStore) {
        options.prepareStore(*prefs);
    }
    std::string fontError;
    textSystem = engine::TextSystem::Create(log, fontError);
    if (textSystem == nullptr) {
        throw std::runtime_error(fontError);
    }
    const engine::PlatformServices services{
        log, clock, *prefs, resources, input, audio, textSystem.get(), &capture, dataDir};
    loop = std::make_unique<engine::FrameLoop>(services, host, registry);
    if (!loop->Begin(firstScene)) {
        throw std::runtime_error("no scene named " + std::string(firstScene));
    }
}

// The loop goes first, while the services it uses and the kept lines still exist; left to the
// members' own order, lines would be destroyed before it.
SceneHarness::~SceneHarness() {
    loop.reset();
}

void SceneHarness::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        loop->RunFrame();
    }
}

// The condition is checked before each frame and once more after the last, so a limit of 0 still
// checks it once without running a frame.
bool SceneHarness::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        loop->RunFrame();
    }
    if (condition()) {
        return true;
    }
    ADD_FAILURE() << "condition not met within " << maxFrames << " frames (at frame " << Frame()
                  << ")";
    return false;
}

void SceneHarness::Click(engine::Vec2 point) {
    input.Push({engine::InputEvent::Type::PointerDown, point});
    input.Push({engine::InputEvent::Type::PointerUp, point});
}

// The click goes to where the widget's centre is now. A missing or hidden widget fails the test
// but does not end it, and no input is queued.
void SceneHarness::Press(std::string_view widgetName) {
    engine::Widget* widget = Root().FindDescendant(widgetName, true);
    if (widget == nullptr) {
        ADD_FAILURE() << "no shown widget named " << widgetName;
        return;
    }
    Click(widget->CanvasRect().Centre());
}

void SceneHarness::PressKey(engine::Key key) {
    input.Push({engine::InputEvent::Type::KeyDown, {}, 0.0f, key});
    input.Push({engine::InputEvent::Type::KeyUp, {}, 0.0f, key});
}

bool SceneHarness::Logged(std::string_view text) const {
    for (const Line& line : lines) {
        if (line.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A result of 0 can also mean a line logged at frame 0; Logged tells the two apart.
std::uint64_t SceneHarness::FrameOf(std::string_view text) const {
    for (const Line& line : lines) {
        if (line.message.find(text) != std::string::npos) {
            return line.frame;
        }
    }
    return 0;
}

std::size_t SceneHarness::ErrorCount() const {
    std::size_t count = 0;
    for (const Line& line : lines) {
        if (line.level == engine::LogLevel::Error) {
            ++count;
            // Shown with the test's output, so a failing count says what went wrong.
            std::cout << "error line at frame " << line.frame << ": " << line.message << "\n";
        }
    }
    return count;
}

}  // namespace testing_support

/*
 * Runs the game one frame at a time and owns the current scene. Input, ticks and tasks may all ask
 * for another scene or for quitting, but such requests are only noted: the scene is swapped after
 * the tasks have run, and quitting takes effect when the frame returns. Begin must succeed before
 * RunFrame does anything.
 */
#include "platform/core/FrameLoop.h"

#include "platform/core/Clock.h"
#include "platform/core/FrameHost.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/storage/PreferencesStore.h"

namespace engine {

FrameLoop::FrameLoop(const PlatformServices& platform, FrameHost& frameHost,
                     const SceneRegistry& sceneRegistry)
    : services{platform, *this}, host(frameHost), registry(sceneRegistry) {}

FrameLoop::~FrameLoop() {
    Shutdown();
}

std::unique_ptr<Scene> FrameLoop::Build(const SceneRegistry::Builder& builder,
                                        std::string_view name) {
    services.log.Info("シーン読み込み: " + std::string(name));
    auto built = std::make_unique<Scene>(std::string(name), services);
    builder(*built);
    return built;
}

bool FrameLoop::Begin(std::string_view firstScene) {
    const SceneRegistry::Builder* builder = registry.Find(firstScene);
    if (builder == nullptr) {
        services.log.Error("シーンが見つかりません: " + std::string(firstScene));
        return false;
    }
    scene = Build(*builder, firstScene);
    scene->Start();
    return true;
}

void FrameLoop::LoadScene(std::string_view name) {
    if (registry.Find(name) == nullptr) {
        services.log.Error("シーンが見つかりません: " + std::string(name) +
                           " (現在のシーンを続けます)");
        return;
    }
    // A second request in the same frame replaces the first.
    pendingScene = std::string(name);
}

bool FrameLoop::RunFrame() {
    if (scene == nullptr || quitRequested) {
        return false;
    }
    ++frame;
    const double lastFrameSeconds = services.clock.BeginFrame();
    scene->Tasks().BeginFrame();

    // 1. Input.
    if (!host.PollEvents(services.input, scene->Root(), frame)) {
        // The frame still runs to its end, including the commit, before RunFrame returns false.
        quitRequested = true;
    }
    services.input.BeginFrame();
    scene->RouteInput();

    // 2. Ticks. 3. Frame tasks.
    scene->Tick(static_cast<float>(lastFrameSeconds));
    scene->ResumeTasks(lastFrameSeconds);

    // 4. Deferred work.
    scene->ApplyDeferred();
    const bool sceneChanged = pendingScene.has_value();
    if (pendingScene) {
        // The request is cleared before the scenes are touched, so one made while the old scene
        // ends or the new one starts is kept for the next frame. The old scene is destroyed before
        // the new one is built, and the lookup succeeds because LoadScene stores only names it has
        // found.
        const std::string name = std::move(*pendingScene);
        pendingScene.reset();
        scene->End();
        scene.reset();
        scene = Build(*registry.Find(name), name);
        scene->Start();
    }

    // 5. Draw and store.
    const bool changed = scene->Root().TakeDirty();
    const bool presented = host.Present(scene->Root(), changed);
    services.prefs.Commit();

    // 6. Pace. A frame that took input or changed the picture is followed by
    // another at once: what it started may go on without asking for time; so
    // is every frame while a key is held, which may repeat frame by frame.
    const bool busy = changed || presented || sceneChanged ||
                      !services.input.FrameEvents().empty() || services.input.AnyKeyHeld();
    idleSeconds = busy ? 0.0 : scene->SecondsUntilDue();
    host.Pace(presented, idleSeconds);
    return !quitRequested;
}

// Changes made to the store while the scene ends are included in the commit. The null check lets
// the destructor call this again after an explicit shutdown without ending the scene twice.
void FrameLoop::Shutdown() {
    if (scene != nullptr) {
        scene->End();
    }
    services.prefs.Commit();
    scene.reset();
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Services.h"

namespace engine {

class FrameHost;

// The frame loop. One frame, always in this order, on the main thread:
//
//   1. poll input; widget handlers (clicks, slider changes, scrolls) run here;
//   2. per-frame tick of every enabled component, in creation order, with the
//      last frame's duration;
//   3. resume every frame task that is due, in the order they were started;
//   4. apply deferred work: destroyed widgets go, then a requested scene change
//      happens (the old scene with its components and tasks is torn down, the
//      new one is built and its components get their scene start);
//   5. draw, only if something visible changed; commit the preferences store
//      if anything changed (one transaction);
//   6. pace: vsync when a frame was presented, else sleep to the next tick;
//      after a frame that took no input, changed nothing and found no key
//      held, the host may sleep until input comes or the soonest timer (a
//      frame task's wait, a component's) is due, so an idle screen costs
//      next to nothing.
//
// Frames are numbered from 1. The loop never fails: an unknown scene name is
// logged and the current scene goes on.
class FrameLoop final : public SceneDirector {
public:
    FrameLoop(const PlatformServices& platform, FrameHost& host, const SceneRegistry& registry);
    ~FrameLoop() override;

    Services& GetServices() { return services; }

    // Builds the first scene. False (logged) when no scene has that name.
    bool Begin(std::string_view firstScene);

    // Runs one frame; false once the game has been asked to quit.
    bool RunFrame();

    // Ends the scene, commits the store and tears the scene down.
    void Shutdown();

    void LoadScene(std::string_view name) override;
    void Quit() override { quitRequested = true; }

    std::uint64_t FrameNumber() const { return frame; }
    // How long the last frame let the host wait for input (0: not at all).
    double IdleSeconds() const { return idleSeconds; }
    Scene* CurrentScene() const { return scene.get(); }

private:
    std::unique_ptr<Scene> Build(const SceneRegistry::Builder& builder, std::string_view name);

    Services services;
    FrameHost& host;
    const SceneRegistry& registry;
    std::unique_ptr<Scene> scene;
    std::optional<std::string> pendingScene;
    std::uint64_t frame = 0;
    double idleSeconds = 0.0;
    bool quitRequested = false;
};

}  // namespace engine

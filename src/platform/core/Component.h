#pragma once

#include "platform/core/FrameTask.h"
#include "platform/core/TaskScheduler.h"

namespace engine {

class Scene;
struct Services;

// A piece of behaviour living in a scene. The scene calls, in this order:
// OnCreate right after the component is added (while the scene is still being
// built), OnSceneStart once before the component's first tick, then Tick once
// per frame while the component is enabled, and OnSceneEnd once when the
// scene is about to go (a scene change or the end of the game), while every
// component and widget is still there and before the store's last commit. A
// component never outlives its scene, and its frame tasks end before it is
// destroyed.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void OnCreate() {}
    virtual void OnSceneStart() {}
    virtual void Tick(float deltaSeconds) { (void)deltaSeconds; }
    virtual void OnSceneEnd() {}

    bool IsEnabled() const { return enabled; }
    // Turning a disabled component on calls OnEnabled.
    void SetEnabled(bool enable) {
        const bool turnedOn = enable && !enabled;
        enabled = enable;
        if (turnedOn) {
            OnEnabled();
        }
    }
    virtual void OnEnabled() {}

    // Frame time until this component's tick next has something to do of
    // its own accord, with no input: 0 for a component that changes something
    // every frame, kNothingDue (the default) for one whose tick only answers
    // input. While nothing is due the loop sleeps until input comes or the
    // soonest component or frame task is due, so a timer kept in a tick must
    // say when it runs out.
    virtual double SecondsUntilDue() const { return kNothingDue; }

    Scene& GetScene() const { return *scene; }
    Services& GetServices() const;

protected:
    // Takes over a frame task whose first step has already run.
    TaskScheduler::TaskId StartTask(FrameTask task);
    void StopTask(TaskScheduler::TaskId id);

private:
    friend class Scene;
    Scene* scene = nullptr;
    bool enabled = true;
    bool started = false;
};

}  // namespace engine

/*
 * Carries a scene from building through its frame steps to teardown. RouteInput offers the frame's
 * input to the pointer first and the focus second, Tick starts waiting components before it
 * updates the enabled ones, and ResumeTasks passes the frame time to the scheduler. Tasks that
 * components start go to that same scheduler, so the destructor can stop them together.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace engine {

namespace {

// The top of a scene's tree, which draws the focus ring in front of it all.
class SceneRoot final : public Widget {
public:
    SceneRoot(std::string rootName, const FocusNavigator& sceneFocus)
        : Widget(std::move(rootName)), focus(sceneFocus) {}
    void PaintFront(Painter& painter, const Rect&, float) const override {
        focus.PaintRing(painter);
    }

private:
    const FocusNavigator& focus;
};

}  // namespace

Scene::Scene(std::string sceneName, Services& sceneServices)
    : name(std::move(sceneName)),
      services(sceneServices),
      sprites(sceneServices.resources, sceneServices.log, sceneServices.prefetched),
      tasks(sceneServices.log),
      root(std::make_unique<SceneRoot>(name, focus)) {
    root->SetRect(Anchor::Fill, 0, 0, 0, 0);
    root->SetLog(&services.log);
    root->SetTextSystem(services.text);
}

// Left to the language, members would go in reverse order of declaration: the root before the
// components, and the tasks last.
Scene::~Scene() {
    tasks.StopAll();
    components.clear();
    root.reset();
}

void Scene::RouteInput() {
    pointer.Route(*root, services.input.FrameEvents());
    focus.Route(*root, services.input);
}

void Scene::Start() {
    if (!unstarted) {
        return;
    }
    // Cleared before the loop, so that a component added by a scene start sets it again.
    unstarted = false;
    // Index walking: a scene start may add components, which start too.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (!component.started) {
            // Set before the call, so a nested Start cannot start this component twice.
            component.started = true;
            component.OnSceneStart();
        }
    }
}

void Scene::End() {
    if (ended) {
        return;
    }
    // Set first, so a scene end that calls End again does nothing.
    ended = true;
    for (const auto& component : components) {
        if (component->started) {
            component->OnSceneEnd();
        }
    }
}

void Scene::Tick(float deltaSeconds) {
    Start();
    // Components added while ticking are ticked from the next frame on.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *components[i];
        if (component.enabled && component.started) {
            component.Tick(deltaSeconds);
        }
    }
}

void Scene::ResumeTasks(double frameSeconds) {
    tasks.ResumeDue(frameSeconds);
}

double Scene::SecondsUntilDue() const {
    if (unstarted) {
        return 0.0;
    }
    double soonest = tasks.SecondsUntilDue();
    for (const auto& component : components) {
        // Tick passes over these components too, so their due times must not wake the loop.
        if (component->enabled && component->started) {
            soonest = std::min(soonest, component->SecondsUntilDue());
        }
    }
    return soonest;
}

void Scene::ApplyDeferred() {
    // Pointer and focus let go of destroyed widgets before the root removes them; the refresh
    // comes last, to work on the tree that remains.
    pointer.ForgetDestroyed();
    focus.ForgetDestroyed();
    root->RemoveDestroyed();
    focus.Refresh(*root);
}

Services& Component::GetServices() const {
    return scene->GetServices();
}

// Returns kNoTask when the task already finished in its first step.
TaskScheduler::TaskId Component::StartTask(FrameTask task) {
    return scene->Tasks().Start(std::move(task));
}

void Component::StopTask(TaskScheduler::TaskId id) {
    scene->Tasks().Stop(id);
}

}  // namespace engine

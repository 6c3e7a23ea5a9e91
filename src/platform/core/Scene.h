#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Services.h"
#include "platform/core/TaskScheduler.h"
#include "platform/input/PointerRouter.h"
#include "platform/resources/SpriteCache.h"
#include "platform/widgets/FocusNavigator.h"
#include "platform/widgets/Widget.h"

namespace engine {

// One scene: a widget tree, the components that drive it and their frame
// tasks. Built by a scene builder, torn down as a whole: tasks first, then
// components, then widgets, so nothing outlives what it refers to.
class Scene {
public:
    Scene(std::string name, Services& services);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    Widget& Root() { return *root; }
    Services& GetServices() const { return services; }
    TaskScheduler& Tasks() { return tasks; }
    const FocusNavigator& Focus() const { return focus; }
    // A picture resource, loaded once for this scene; null when absent.
    std::shared_ptr<const Texture> Sprite(std::string_view resourceName) {
        return sprites.Load(resourceName);
    }
    // Pictures loaded when asked for, by resource name.
    SpriteList Sprites(std::vector<std::string> resourceNames) {
        return SpriteList(sprites, std::move(resourceNames));
    }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        component->scene = this;
        components.push_back(std::move(component));
        unstarted = true;
        ref.OnCreate();
        return ref;
    }

    template <class T>
    T* FindComponent() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    // Scene start of every component not yet started, in creation order.
    void Start();
    // Scene end of every started component, in creation order; once.
    void End();

    // Frame steps, called by the loop.
    void RouteInput();
    void Tick(float deltaSeconds);
    void ResumeTasks(double frameSeconds);
    void ApplyDeferred();

    // The soonest that a frame task or an enabled component is due, in frame
    // time: 0 when one needs the next frame (a component not yet started
    // does), kNothingDue when only input can move the scene.
    double SecondsUntilDue() const;

private:
    std::string name;
    Services& services;
    SpriteCache sprites;
    TaskScheduler tasks;
    std::vector<std::unique_ptr<Component>> components;
    // Before the root, which draws its ring, so that it outlives the tree.
    FocusNavigator focus;
    std::unique_ptr<Widget> root;
    PointerRouter pointer;
    bool unstarted = false;  // a component added since the last scene start
    bool ended = false;
};

}  // namespace engine

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Scene;

// Scene builders by scene name. A builder lays out the scene's widgets and
// adds its components; it runs inside an empty scene.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;

    void Register(std::string name, Builder builder) {
        builders[std::move(name)] = std::move(builder);
    }

    const Builder* Find(std::string_view name) const {
        const auto it = builders.find(name);
        return it != builders.end() ? &it->second : nullptr;
    }

private:
    std::map<std::string, Builder, std::less<>> builders;
};

}  // namespace engine

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

// Scene builders by scene name. A builder lays out the scene's widgets and
// adds its components; it runs inside an empty scene. A scene may name the
// pictures its first frame shows, so that a game starting with it can decode
// them while the window opens.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;

    void Register(std::string name, Builder builder, std::vector<std::string> firstPictures = {}) {
        scenes[std::move(name)] = {std::move(builder), std::move(firstPictures)};
    }

    const Builder* Find(std::string_view name) const {
        const auto it = scenes.find(name);
        return it != scenes.end() ? &it->second.builder : nullptr;
    }

    // The resource names of the pictures the scene's first frame shows.
    std::vector<std::string> FirstPictures(std::string_view name) const {
        const auto it = scenes.find(name);
        return it != scenes.end() ? it->second.firstPictures : std::vector<std::string>{};
    }

private:
    struct Entry {
        Builder builder;
        std::vector<std::string> firstPictures;
    };
    std::map<std::string, Entry, std::less<>> scenes;
};

}  // namespace engine

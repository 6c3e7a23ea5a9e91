#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

// A text a scene's first frame shows, at the pixel size it is drawn at.
struct FirstText {
    int pixelSize = 0;
    std::string text;
};

// What a scene's first frame shows, named so that a game starting with the
// scene can make it ready while the window opens: its pictures (resource
// names) decoded, the glyphs of its texts rendered.
struct FirstLook {
    std::vector<std::string> pictures{};
    std::vector<FirstText> texts{};
};

// Scene builders by scene name. A builder lays out the scene's widgets and
// adds its components; it runs inside an empty scene.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;

    void Register(std::string name, Builder builder, FirstLook firstLook = {}) {
        scenes[std::move(name)] = {std::move(builder), std::move(firstLook)};
    }

    const Builder* Find(std::string_view name) const {
        const auto it = scenes.find(name);
        return it != scenes.end() ? &it->second.builder : nullptr;
    }

    FirstLook FirstLookOf(std::string_view name) const {
        const auto it = scenes.find(name);
        return it != scenes.end() ? it->second.firstLook : FirstLook{};
    }

private:
    struct Entry {
        Builder builder;
        FirstLook firstLook;
    };
    std::map<std::string, Entry, std::less<>> scenes;
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

namespace engine {

class Log;
class Clock;
class PreferencesStore;
class Resources;
class Input;
class TextSystem;

// Asks for another scene; the change happens at the end of the frame.
class SceneDirector {
public:
    virtual ~SceneDirector() = default;
    virtual void LoadScene(std::string_view name) = 0;
    virtual void Quit() = 0;
};

// The engine services a scene's components use. All outlive every scene.
struct Services {
    Log& log;
    Clock& clock;
    PreferencesStore& prefs;
    Resources& resources;
    Input& input;
    SceneDirector& scenes;
    // Fonts for text labels; null only in runs that draw no text.
    TextSystem* text;
};

}  // namespace engine

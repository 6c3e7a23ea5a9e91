#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Log;
class Clock;
class PreferencesStore;
class Resources;
class Input;
class AudioOutput;
class TextSystem;
class ScreenCapture;
class PicturePrefetch;

// Asks for another scene; the change happens at the end of the frame.
class SceneDirector {
public:
    virtual ~SceneDirector() = default;
    virtual void LoadScene(std::string_view name) = 0;
    virtual void Quit() = 0;
};

// What the game runs on, made once by the program (or a test) and handed to
// the frame loop. Everything here outlives every scene.
struct PlatformServices {
    Log& log;
    Clock& clock;
    PreferencesStore& prefs;
    Resources& resources;
    Input& input;
    AudioOutput& audio;
    // Fonts for text labels; null only in runs that draw no text.
    TextSystem* text;
    // Pictures of the screen; null only in runs that take none.
    ScreenCapture* capture;
    // The per-user folder of the saves' pictures (the store and the log live
    // there too); empty in runs that keep no files.
    std::filesystem::path dataDir = {};
    // Pictures decoded ahead for the first scene; null when none were.
    PicturePrefetch* prefetched = nullptr;
};

// The engine services a scene's components use.
struct Services : PlatformServices {
    SceneDirector& scenes;
};

}  // namespace engine

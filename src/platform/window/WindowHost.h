#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/FrameHost.h"
#include "platform/core/Geometry.h"
#include "platform/input/Gamepad.h"

struct SDL_Window;
struct SDL_Renderer;
struct _SDL_GameController;

namespace engine {

class Log;
class Painter;

// The game's window: the 1920x1080 canvas letterboxed into a resizable
// window, fullscreen toggled with F11 or Alt+Enter. Game controllers are
// opened as they are plugged in and play through the keys they stand for. Draws only when something
// changed or the window needs it, and paces by vsync after a presented frame
// and by sleeping otherwise; while the game is idle it sleeps until the next
// event or until something is due, so an idle screen costs next to nothing.
class WindowHost final : public FrameHost {
public:
    enum class RendererChoice { Auto, Software, Hardware };

    struct Options {
        bool fullscreen = false;
        RendererChoice renderer = RendererChoice::Auto;
    };

    // Null when no window can be opened; `error` says why.
    static std::unique_ptr<WindowHost> Create(const Options& options, Log& log, std::string& error);
    // The scale the canvas is first drawn at in a window opened with
    // `options`, as its painter will report it, known before it opens;
    // nothing for full screen, whose size only the display knows. A display
    // that doubles pixels gives another scale after all.
    static std::optional<Vec2> FirstCanvasScale(const Options& options);
    ~WindowHost() override;

    bool PollEvents(Input& input, Widget& root, std::uint64_t frame) override;
    bool Present(const Widget& root, bool changed) override;
    void Pace(bool presented, double idleSeconds) override;

    Painter& GetPainter() { return *painter; }

private:
    WindowHost(SDL_Window* window, SDL_Renderer* renderer, bool vsync, Log& log);
    void ToggleFullscreen();
    void StartControllers();
    void OpenController(int deviceIndex);
    void CloseController(int instanceId);

    SDL_Window* window;
    SDL_Renderer* renderer;
    std::unique_ptr<Painter> painter;
    bool vsync;
    Log& log;
    bool needsRedraw = true;
    std::uint64_t nextTick = 0;
    std::uint64_t lastPace = 0;
    bool controllersAsked = false;
    bool controllersStarted = false;
    std::vector<_SDL_GameController*> controllers;
    StickArrows stick;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "platform/core/FrameHost.h"
#include "platform/input/TouchGestures.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Log;
class Painter;

// The game in a browser page: the 1920x1080 canvas letterboxed into the
// page's canvas element, which the page sizes to the screen; its backing
// store has the screen's device pixels, so text stays sharp on a dense
// screen. Mouse clicks play as on the desktop; touches go through
// TouchGestures (a long press is the right click). The browser paces the
// frames, so Pace never waits.
class WebHost final : public FrameHost {
public:
    // Null when the page's canvas cannot be drawn on; `error` says why.
    static std::unique_ptr<WebHost> Create(Log& log, std::string& error);
    ~WebHost() override;

    bool PollEvents(Input& input, Widget& root, std::uint64_t frame) override;
    bool Present(const Widget& root, bool changed) override;
    void Pace(bool presented, double idleSeconds) override;

    Painter& GetPainter() { return *painter; }

private:
    WebHost(SDL_Window* window, SDL_Renderer* renderer, Log& log);
    void FollowPageSize();
    static Vec2 CanvasPoint(float fractionX, float fractionY);

    SDL_Window* window;
    SDL_Renderer* renderer;
    std::unique_ptr<Painter> painter;
    Log& log;
    TouchGestures touches;
    bool needsRedraw = true;
    bool presentedOnce = false;
};

}  // namespace engine

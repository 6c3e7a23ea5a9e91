#include "platform/web/WebHost.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "platform/core/Geometry.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/widgets/Widget.h"
#include "platform/window/CanvasRenderer.h"
#include "platform/window/SdlInput.h"

namespace engine {

namespace {

constexpr const char* kCanvas = "#canvas";

// The canvas element's size on the page, in CSS pixels (the page's style
// sizes it to the screen).
void PageCanvasSize(int& width, int& height) {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    width = std::max(1, static_cast<int>(std::lround(cssWidth)));
    height = std::max(1, static_cast<int>(std::lround(cssHeight)));
}

double Seconds() {
    return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

}  // namespace

std::unique_ptr<WebHost> WebHost::Create(Log& log, std::string& error) {
    // Touches are read as touches (TouchGestures), not as SDL's mouse copies.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, kCanvas);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the display: ") + SDL_GetError();
        return nullptr;
    }
    int width = 0;
    int height = 0;
    PageCanvasSize(width, height);
    SDL_Window* window =
        SDL_CreateWindow("yonkai", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        error = std::string("cannot use the page's canvas: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = CreateCanvasRenderer(window, false);
    if (renderer == nullptr) {
        error = std::string("cannot draw on the page's canvas: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    log.Info(std::string("描画: ") + info.name + " (" + std::to_string(width) + "x" +
             std::to_string(height) + ", 画素比 " +
             std::to_string(emscripten_get_device_pixel_ratio()) + ")");
    return std::unique_ptr<WebHost>(new WebHost(window, renderer, log));
}

WebHost::WebHost(SDL_Window* sdlWindow, SDL_Renderer* sdlRenderer, Log& hostLog)
    : window(sdlWindow),
      renderer(sdlRenderer),
      painter(std::make_unique<Painter>(sdlRenderer)),
      log(hostLog) {}

WebHost::~WebHost() {
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// A turned phone or a resized browser window changes the canvas element's
// size; the window follows it, and with it the canvas's device pixels.
void WebHost::FollowPageSize() {
    int pageWidth = 0;
    int pageHeight = 0;
    PageCanvasSize(pageWidth, pageHeight);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (width != pageWidth || height != pageHeight) {
        SDL_SetWindowSize(window, pageWidth, pageHeight);
        needsRedraw = true;
    }
}

// SDL's renderer hands touches over as fractions of the letterboxed canvas
// (a touch on a bar is held to its edge).
Vec2 WebHost::CanvasPoint(float fractionX, float fractionY) {
    return {fractionX * kCanvasWidth, fractionY * kCanvasHeight};
}

bool WebHost::PollEvents(Input& input, Widget&, std::uint64_t) {
    FollowPageSize();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_WINDOWEVENT:
                needsRedraw = true;
                break;
            case SDL_FINGERDOWN:
                touches.Down(CanvasPoint(event.tfinger.x, event.tfinger.y), Seconds(), input);
                break;
            case SDL_FINGERMOTION:
                touches.Move(CanvasPoint(event.tfinger.x, event.tfinger.y), input);
                break;
            case SDL_FINGERUP:
                touches.Up(CanvasPoint(event.tfinger.x, event.tfinger.y), input);
                break;
            default:
                // The fingers are read above; SDL's mouse events made from
                // them would press twice.
                PushMouseOrKey(event, input, false);
                break;
        }
    }
    touches.Tick(Seconds(), input);
    // A page is never closed from inside: the tab goes, and the store has
    // already been copied out at its last commit.
    return true;
}

bool WebHost::Present(const Widget& root, bool changed) {
    if (!changed && !needsRedraw) {
        return false;
    }
    needsRedraw = false;
    painter->Clear(Color::Black());
    root.PaintTree(*painter, 1.0f);
    SDL_RenderPresent(renderer);
    painter->TakeReleasedPixels();
    if (!presentedOnce) {
        presentedOnce = true;
        // How long the page took to show the game, from the page's opening.
        log.Info("最初のフレーム: " + std::to_string(std::lround(emscripten_performance_now())) +
                 " ms");
    }
    return true;
}

void WebHost::Pace(bool, double) {}

}  // namespace engine

#include "platform/window/WindowHost.h"

#include <SDL.h>

#include <cstring>

#include "platform/core/Geometry.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/widgets/Widget.h"
#include "platform/window/KeyMap.h"

namespace engine {

namespace {

using GlGetString = const unsigned char* (*)(unsigned int);
constexpr unsigned int kGlRenderer = 0x1F01;

// Whether the only OpenGL here is a software rasteriser. Drawing through it
// costs far more memory and threads than SDL's own software renderer, for
// the same picture.
bool OpenGlIsSoftware(std::string& glName) {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (probe == nullptr) {
        glName = "none";
        return true;
    }
    bool software = true;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
        glName = name != nullptr ? reinterpret_cast<const char*>(name) : "unknown";
        software = glName.find("llvmpipe") != std::string::npos ||
                   glName.find("softpipe") != std::string::npos ||
                   glName.find("swrast") != std::string::npos ||
                   glName.find("Software Rasterizer") != std::string::npos;
        SDL_GL_DeleteContext(context);
    } else {
        glName = "none";
    }
    SDL_DestroyWindow(probe);
    return software;
}

}  // namespace

std::unique_ptr<WindowHost> WindowHost::Create(const Options& options, Log& log,
                                               std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the display: ") + SDL_GetError();
        return nullptr;
    }
    bool software = options.renderer == RendererChoice::Software;
    if (options.renderer == RendererChoice::Auto &&
        std::strcmp(SDL_GetCurrentVideoDriver(), "dummy") != 0) {
        std::string glName;
        software = OpenGlIsSoftware(glName);
        log.Info("OpenGL: " + glName + (software ? " (ソフトウェア描画を使います)" : ""));
    }
    if (software) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow("yonkai", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1280, 720, flags);
    if (window == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = nullptr;
    if (!software) {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_RenderSetLogicalSize(renderer, static_cast<int>(kCanvasWidth),
                             static_cast<int>(kCanvasHeight));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    log.Info(std::string("描画: ") + info.name + (vsync ? " (vsync)" : ""));
    return std::unique_ptr<WindowHost>(new WindowHost(window, renderer, vsync, log));
}

WindowHost::WindowHost(SDL_Window* sdlWindow, SDL_Renderer* sdlRenderer, bool hasVsync,
                       Log& hostLog)
    : window(sdlWindow),
      renderer(sdlRenderer),
      painter(std::make_unique<Painter>(sdlRenderer)),
      vsync(hasVsync),
      log(hostLog) {}

WindowHost::~WindowHost() {
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowHost::ToggleFullscreen() {
    const bool isFullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    needsRedraw = true;
}

bool WindowHost::PollEvents(Input& input, Widget&, std::uint64_t) {
    bool keepRunning = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                keepRunning = false;
                break;
            case SDL_WINDOWEVENT:
                needsRedraw = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive here too, as SDL's synthesised mouse events,
                // already in canvas coordinates.
                if (event.button.button == SDL_BUTTON_LEFT) {
                    input.Push(
                        {event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown
                                                           : InputEvent::Type::PointerUp,
                         {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}});
                }
                break;
            case SDL_MOUSEMOTION:
                input.Push(
                    {InputEvent::Type::PointerMove,
                     {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}});
                break;
            case SDL_MOUSEWHEEL:
                input.Push({InputEvent::Type::Wheel, {}, event.wheel.preciseY});
                break;
            case SDL_KEYDOWN: {
                const SDL_Keycode code = event.key.keysym.sym;
                const bool altEnter = code == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0;
                if ((code == SDLK_F11 || altEnter) && event.key.repeat == 0) {
                    ToggleFullscreen();
                    break;
                }
                if (const auto key = KeyFromSdl(code); key && event.key.repeat == 0) {
                    input.Push({InputEvent::Type::KeyDown, {}, 0.0f, *key});
                }
                break;
            }
            case SDL_KEYUP:
                if (const auto key = KeyFromSdl(event.key.keysym.sym)) {
                    input.Push({InputEvent::Type::KeyUp, {}, 0.0f, *key});
                }
                break;
            default:
                break;
        }
    }
    return keepRunning;
}

bool WindowHost::Present(const Widget& root, bool changed) {
    if (!changed && !needsRedraw) {
        return false;
    }
    needsRedraw = false;
    painter->Clear(Color::Black());
    root.PaintTree(*painter, 1.0f);
    SDL_RenderPresent(renderer);
    return true;
}

void WindowHost::Pace(bool presented) {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t tick = frequency / 60;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (presented && vsync) {
        nextTick = now + tick;
        return;
    }
    if (nextTick == 0 || now >= nextTick + tick) {
        nextTick = now;  // fell behind: start counting again rather than race
    }
    nextTick += tick;
    if (nextTick > now) {
        SDL_Delay(static_cast<Uint32>((nextTick - now) * 1000 / frequency));
    }
}

}  // namespace engine

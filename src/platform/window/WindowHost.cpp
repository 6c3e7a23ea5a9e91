#include "platform/window/WindowHost.h"

#include <SDL.h>

#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Geometry.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/widgets/Widget.h"
#include "platform/window/CanvasRenderer.h"
#include "platform/window/KeyMap.h"
#include "platform/window/SdlInput.h"

namespace engine {

namespace {

constexpr double kLongestIdleWait = 0.2;
constexpr int kFirstWidth = 1280;
constexpr int kFirstHeight = 720;

using GlGetString = const unsigned char* (*)(unsigned int);
constexpr unsigned int kGlRenderer = 0x1F01;

// The name of the OpenGL renderer, asked in this process: creating the
// context loads the driver, which then stays loaded.
std::string AskOpenGlRenderer() {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (probe == nullptr) {
        return {};
    }
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* text = getString != nullptr ? getString(kGlRenderer) : nullptr;
        name = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}

// The OpenGL renderer's name, asked in a short-lived child process so that a
// software rasteriser, once loaded, does not stay in the game with its
// threads and memory (about 100 MB and 30 threads for llvmpipe). Empty when
// there is no OpenGL or the child fails.
std::string ProbeOpenGlRenderer() {
    int fds[2];
    if (pipe(fds) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::string name;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            name = AskOpenGlRenderer();
        }
        const ssize_t written = write(fds[1], name.data(), name.size());
        (void)written;
        _exit(0);
    }
    close(fds[1]);
    std::string name;
    if (child > 0) {
        pollfd wait{fds[0], POLLIN, 0};
        char buffer[256];
        // A driver that hangs must not hang the game's start.
        while (poll(&wait, 1, 5000) > 0) {
            const ssize_t got = read(fds[0], buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            name.append(buffer, static_cast<std::size_t>(got));
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    close(fds[0]);
    return name;
}

bool IsSoftwareRasteriser(const std::string& glName) {
    return glName.empty() || glName.find("llvmpipe") != std::string::npos ||
           glName.find("softpipe") != std::string::npos ||
           glName.find("swrast") != std::string::npos ||
           glName.find("Software Rasterizer") != std::string::npos;
}

}  // namespace

std::unique_ptr<WindowHost> WindowHost::Create(const Options& options, Log& log,
                                               std::string& error) {
    bool software = options.renderer == RendererChoice::Software;
    const char* requestedDriver = SDL_getenv("SDL_VIDEODRIVER");
    const bool dummyVideo =
        requestedDriver != nullptr && std::strcmp(requestedDriver, "dummy") == 0;
    if (options.renderer == RendererChoice::Auto && !dummyVideo) {
        // Asked before the display starts here, so the child starts afresh.
        const std::string glName = ProbeOpenGlRenderer();
        software = IsSoftwareRasteriser(glName);
        log.Info("OpenGL: " + (glName.empty() ? std::string("なし") : glName) +
                 (software ? " (ソフトウェア描画を使います)" : ""));
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the display: ") + SDL_GetError();
        return nullptr;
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
                                          kFirstWidth, kFirstHeight, flags);
    if (window == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = CreateCanvasRenderer(window, software);
    if (renderer == nullptr) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The first touch of the window's backing store costs milliseconds;
    // taken now, it overlaps the readying of the first scene's pictures
    // instead of holding back the first frame.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    log.Info(std::string("描画: ") + info.name + (vsync ? " (vsync)" : ""));
    return std::unique_ptr<WindowHost>(new WindowHost(window, renderer, vsync, log));
}

std::optional<Vec2> WindowHost::FirstCanvasScale(const Options& options) {
    if (options.fullscreen) {
        return std::nullopt;
    }
    // Worked out as SDL's logical size does, in float, so the sizes agree.
    const float scale = std::min(static_cast<float>(kFirstWidth) / kCanvasWidth,
                                 static_cast<float>(kFirstHeight) / kCanvasHeight);
    return Vec2{scale, scale};
}

void WindowHost::StartControllers() {
    controllersAsked = true;
    controllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllersStarted) {
        log.Info(std::string("ゲームコントローラーは使えません: ") + SDL_GetError());
    }
}

WindowHost::WindowHost(SDL_Window* sdlWindow, SDL_Renderer* sdlRenderer, bool hasVsync,
                       Log& hostLog)
    : window(sdlWindow),
      renderer(sdlRenderer),
      painter(std::make_unique<Painter>(sdlRenderer)),
      vsync(hasVsync),
      log(hostLog) {}

WindowHost::~WindowHost() {
    for (SDL_GameController* controller : controllers) {
        SDL_GameControllerClose(controller);
    }
    if (controllersStarted) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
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

void WindowHost::OpenController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        log.Error(std::string("ゲームコントローラーを開けません: ") + SDL_GetError());
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    log.Info(std::string("ゲームコントローラー: ") + (name != nullptr ? name : "?"));
    controllers.push_back(controller);
}

void WindowHost::CloseController(int instanceId) {
    std::erase_if(controllers, [instanceId](SDL_GameController* controller) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) != instanceId) {
            return false;
        }
        SDL_GameControllerClose(controller);
        return true;
    });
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
            case SDL_KEYDOWN: {
                const SDL_Keycode code = event.key.keysym.sym;
                const bool altEnter = code == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0;
                if ((code == SDLK_F11 || altEnter) && event.key.repeat == 0) {
                    ToggleFullscreen();
                } else {
                    PushMouseOrKey(event, input, true);
                }
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                OpenController(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                CloseController(event.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (const auto button = PadButtonFromSdl(
                        static_cast<SDL_GameControllerButton>(event.cbutton.button))) {
                    PushPadButton(input, *button, event.type == SDL_CONTROLLERBUTTONDOWN);
                }
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
                    event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                    stick.Move(event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? StickArrows::Axis::X
                                                                             : StickArrows::Axis::Y,
                               static_cast<float>(event.caxis.value) / 32767.0f, input);
                }
                break;
            default:
                // Touches arrive here too, as SDL's synthesised mouse events,
                // already in canvas coordinates.
                PushMouseOrKey(event, input, true);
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
    if (!controllersAsked) {
        // After the first picture, which they would only hold back. Those
        // plugged in already arrive as events of the next frame.
        StartControllers();
    }
    if (painter->TakeReleasedPixels()) {
        // Megabytes of decoded pictures were let go: hand the pages back
        // rather than keep them as free heap, which glibc seldom shrinks.
        malloc_trim(0);
    }
    return true;
}

void WindowHost::Pace(bool presented, double idleSeconds) {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t tick = frequency / 60;
    if (idleSeconds > 1.0 / 60.0) {
        // Nothing to do for more than a frame: sleep until an event comes or
        // the time is up. A signal does not end SDL's wait, so it is cut to a
        // few per second to answer SIGTERM soon; that also keeps the frame
        // below the clock's limit on one frame's length.
        const double wait = std::min(idleSeconds, kLongestIdleWait);
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000.0)));
        nextTick = 0;  // the next frames count their ticks from here
        lastPace = SDL_GetPerformanceCounter();
        return;
    }
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // Some renderers report vsync and present at once all the same: trust a
    // presented frame to have waited for the display only when it took most
    // of a tick, and otherwise sleep to the next tick ourselves.
    const bool waitedForDisplay =
        presented && vsync && lastPace != 0 && now - lastPace >= tick * 3 / 4;
    if (waitedForDisplay) {
        nextTick = now + tick;
    } else {
        if (nextTick == 0 || now >= nextTick + tick) {
            nextTick = now;  // fell behind: start counting again rather than race
        }
        nextTick += tick;
        if (nextTick > now) {
            SDL_Delay(static_cast<Uint32>((nextTick - now) * 1000 / frequency));
        }
    }
    lastPace = SDL_GetPerformanceCounter();
}

}  // namespace engine

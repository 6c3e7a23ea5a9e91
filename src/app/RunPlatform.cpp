/*
 * Puts together what a run needs around the game: a clock, a host, audio and capture, plus a
 * painter when there is something to draw on. A headless run gets fixed time steps and silence,
 * while a window or page run uses real time and returns nothing, with `error` passed to the host's
 * Create, when no host can be made. __EMSCRIPTEN__ picks one of two versions of the window
 * functions with the same signatures, so callers need no switch of their own. The painter and late
 * audio pointers own nothing and are good only as long as the host and audio beside them.
 */
#include "app/RunPlatform.h"

#include "platform/audio/LateAudio.h"
#include "platform/audio/OpenAudio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/capture/CanvasCapture.h"
#include "platform/capture/RendererCapture.h"
#include "platform/headless/HeadlessHost.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebHost.h"
#else
#include "platform/window/WindowHost.h"
#endif

namespace yonkai {

#ifndef __EMSCRIPTEN__
namespace {

engine::WindowHost::RendererChoice RendererChoiceOf(CommandLine::Renderer renderer) {
    // There is no default case, so a compiler that warns about unhandled values can point to a
    // newly added choice. Auto leaves the switch for the return below it.
    switch (renderer) {
        case CommandLine::Renderer::Software:
            return engine::WindowHost::RendererChoice::Software;
        case CommandLine::Renderer::Hardware:
            return engine::WindowHost::RendererChoice::Hardware;
        case CommandLine::Renderer::Auto:
            break;
    }
    return engine::WindowHost::RendererChoice::Auto;
}

// Used both for the canvas scale, asked for before the window exists, and for the window itself,
// so the two work from the same options.
engine::WindowHost::Options WindowOptionsOf(const CommandLine& commandLine) {
    engine::WindowHost::Options options;
    options.fullscreen = commandLine.fullscreen;
    options.renderer = RendererChoiceOf(commandLine.renderer);
    return options;
}

}  // namespace
#endif

RunPlatform MakeHeadlessPlatform(engine::Log& log, const engine::Resources& resources,
                                 std::optional<engine::ScriptedInput> script) {
    auto host = std::make_unique<engine::HeadlessHost>(log);
    if (script) {
        // The script goes in while the local `host` still owns the object; the move into the
        // platform below leaves it empty.
        host->SetScript(std::move(*script));
    }
    RunPlatform platform;
    platform.clock = std::make_unique<engine::FixedStepClock>();
    platform.host = std::move(host);
    platform.audio = std::make_unique<engine::SilentAudio>(resources);
    platform.capture = std::make_unique<engine::CanvasCapture>(log);
    return platform;
}

#ifdef __EMSCRIPTEN__

// The page decides the canvas's size.
std::optional<engine::Vec2> FirstCanvasScale(const CommandLine&) {
    return std::nullopt;
}

// In the browser the window is the page's canvas, and the frames' time is
// the browser's.
std::optional<RunPlatform> MakeWindowPlatform(const CommandLine&, engine::Log& log,
                                              const engine::Resources& resources,
                                              std::string& error) {
    auto page = engine::WebHost::Create(log, error);
    if (page == nullptr) {
        return std::nullopt;
    }
    RunPlatform platform;
    platform.clock = std::make_unique<engine::RealClock>();
    // The painter and the capture are taken before `page` is moved from, as it is null afterwards.
    // The pointer stays good because the move passes on ownership and leaves the object where it
    // is.
    platform.painter = &page->GetPainter();
    platform.capture = std::make_unique<engine::RendererCapture>(*platform.painter, log);
    platform.host = std::move(page);
    // Opened at once, since the browser's RunFrames does not call OpenLateAudio.
    platform.audio = engine::OpenAudio(resources, log);
    return platform;
}

#else

std::optional<engine::Vec2> FirstCanvasScale(const CommandLine& commandLine) {
    return engine::WindowHost::FirstCanvasScale(WindowOptionsOf(commandLine));
}

std::optional<RunPlatform> MakeWindowPlatform(const CommandLine& commandLine, engine::Log& log,
                                              const engine::Resources& resources,
                                              std::string& error) {
    auto window = engine::WindowHost::Create(WindowOptionsOf(commandLine), log, error);
    if (window == nullptr) {
        return std::nullopt;
    }
    RunPlatform platform;
    platform.clock = std::make_unique<engine::RealClock>();
    platform.painter = &window->GetPainter();
    platform.capture = std::make_unique<engine::RendererCapture>(*platform.painter, log);
    platform.host = std::move(window);
    // Opening the sound device is put off until the first frame has been shown. The plain pointer,
    // taken before ownership moves to `audio`, is how GameSession::OpenLateAudio later hands over
    // the opened device.
    auto audio = std::make_unique<engine::LateAudio>(resources);
    platform.lateAudio = audio.get();
    platform.audio = std::move(audio);
    return platform;
}

#endif

}  // namespace yonkai

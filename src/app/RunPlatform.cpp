#include "app/RunPlatform.h"

#include "platform/audio/OpenAudio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/capture/CanvasCapture.h"
#include "platform/capture/RendererCapture.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/window/WindowHost.h"

namespace yonkai {

namespace {

engine::WindowHost::RendererChoice RendererChoiceOf(CommandLine::Renderer renderer) {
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

}  // namespace

RunPlatform MakeHeadlessPlatform(engine::Log& log, const engine::Resources& resources,
                                 std::optional<engine::ScriptedInput> script) {
    auto host = std::make_unique<engine::HeadlessHost>(log);
    if (script) {
        host->SetScript(std::move(*script));
    }
    RunPlatform platform;
    platform.clock = std::make_unique<engine::FixedStepClock>();
    platform.host = std::move(host);
    platform.audio = std::make_unique<engine::SilentAudio>(resources);
    platform.capture = std::make_unique<engine::CanvasCapture>(log);
    return platform;
}

std::optional<RunPlatform> MakeWindowPlatform(const CommandLine& commandLine, engine::Log& log,
                                              const engine::Resources& resources,
                                              std::string& error) {
    engine::WindowHost::Options options;
    options.fullscreen = commandLine.fullscreen;
    options.renderer = RendererChoiceOf(commandLine.renderer);
    auto window = engine::WindowHost::Create(options, log, error);
    if (window == nullptr) {
        return std::nullopt;
    }
    RunPlatform platform;
    platform.clock = std::make_unique<engine::RealClock>();
    platform.capture = std::make_unique<engine::RendererCapture>(window->GetPainter(), log);
    platform.host = std::move(window);
    platform.audio = engine::OpenAudio(resources, log);
    return platform;
}

}  // namespace yonkai

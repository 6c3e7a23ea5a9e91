#include "app/GameRun.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/RunPlatform.h"
#include "app/SceneList.h"
#include "app/Warp.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/storage/UserDataDir.h"
#include "platform/text/TextSystem.h"

namespace yonkai {

namespace {

constexpr std::uint64_t kDefaultHeadlessFrames = 3600;

std::optional<engine::ScriptedInput> ReadScript(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "yonkai: cannot read the input script %s\n", path.c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto script = engine::ScriptedInput::Parse(text.str(), error);
    if (!script) {
        std::fprintf(stderr, "%s:%s\n", path.c_str(), error.c_str());
    }
    return script;
}

}  // namespace

namespace {

// Set by SIGTERM and SIGINT: the game ends at the end of the frame, as when
// its window is closed, so the position and the settings reach the store.
volatile std::sig_atomic_t terminationRequested = 0;

void RequestTermination(int) {
    terminationRequested = 1;
}

}  // namespace

int RunGame(const CommandLine& commandLine, const std::filesystem::path& executableDir) {
    engine::Log log;
    log.SetEchoToStderr(commandLine.verbose);

    const auto dataDir = engine::UserDataDir(commandLine.dataDir);
    if (!dataDir) {
        std::fprintf(stderr, "yonkai: cannot create the data folder%s%s\n",
                     commandLine.dataDir ? " " : "",
                     commandLine.dataDir ? commandLine.dataDir->c_str() : "");
        return 1;
    }
    log.AttachFile(*dataDir / "yonkai.log");

    std::string lookedAt;
    const auto assetsDir = engine::Resources::Locate(commandLine.assets, executableDir, lookedAt);
    if (!assetsDir) {
        std::fprintf(stderr, "yonkai: cannot find the game data (assets folder); looked in: %s\n",
                     lookedAt.c_str());
        return 1;
    }

    std::optional<engine::ScriptedInput> script;
    if (commandLine.inputFile) {
        script = ReadScript(*commandLine.inputFile);
        if (!script) {
            return 2;
        }
    }

    std::string fontError;
    const auto text = engine::TextSystem::Create(log, fontError);
    if (text == nullptr) {
        std::fprintf(stderr, "yonkai: %s\n", fontError.c_str());
        return 1;
    }

    engine::Resources resources(*assetsDir, log);
    const auto prefs = engine::PreferencesStore::Open(*dataDir / "prefs.sqlite3", log);
    ApplyWarp(commandLine, *prefs);
    engine::Input input;
    engine::SceneRegistry registry;
    RegisterScenes(registry);

    std::optional<RunPlatform> platform;
    if (commandLine.headless) {
        platform = MakeHeadlessPlatform(log, resources, std::move(script));
    } else {
        std::string error;
        platform = MakeWindowPlatform(commandLine, log, resources, error);
        if (!platform) {
            std::fprintf(stderr, "yonkai: %s\n", error.c_str());
            return 1;
        }
    }

    const engine::PlatformServices services{
        log,        *platform->clock,        *prefs,  resources, input, *platform->audio,
        text.get(), platform->capture.get(), *dataDir};
    engine::FrameLoop loop(services, *platform->host, registry);

    if (commandLine.trace) {
        log.Subscribe([&loop](const engine::LogLine& line) {
            std::printf("%llu\t%c\t%s\n", static_cast<unsigned long long>(loop.FrameNumber()),
                        line.level == engine::LogLevel::Error ? 'E' : 'I', line.message.c_str());
        });
    }
    bool sawUntilLog = false;
    if (commandLine.untilLog) {
        log.Subscribe([&sawUntilLog, &commandLine](const engine::LogLine& line) {
            if (line.message.find(*commandLine.untilLog) != std::string::npos) {
                sawUntilLog = true;
            }
        });
    }

    const std::string firstScene = !commandLine.scene.empty() ? commandLine.scene
                                   : commandLine.warp         ? "Game"
                                                              : kFirstScene;
    if (!loop.Begin(firstScene)) {
        std::fprintf(stderr, "yonkai: no scene named \"%s\"\n", firstScene.c_str());
        return 2;
    }

    const std::uint64_t frameLimit = commandLine.frames.value_or(kDefaultHeadlessFrames);
    std::signal(SIGTERM, RequestTermination);
    std::signal(SIGINT, RequestTermination);
    while (loop.RunFrame() && terminationRequested == 0) {
        if (commandLine.headless && (sawUntilLog || loop.FrameNumber() >= frameLimit)) {
            break;
        }
    }
    loop.Shutdown();
    std::fflush(stdout);
    return commandLine.untilLog && !sawUntilLog ? 3 : 0;
}

}  // namespace yonkai

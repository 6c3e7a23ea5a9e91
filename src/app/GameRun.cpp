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
#include "platform/audio/LateAudio.h"
#include "platform/audio/OpenAudio.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/ParallelJob.h"
#include "platform/input/Input.h"
#include "platform/resources/PicturePrefetch.h"
#include "platform/resources/Resources.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/storage/UserDataDir.h"
#include "platform/text/TextSystem.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserLoop.h"
#include "platform/web/BrowserStorage.h"
#include "platform/web/WidgetProbe.h"
#else
#include "platform/window/ComposeTable.h"
#endif

namespace yonkai {

namespace {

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

// Everything a running game holds, together on the heap: in the browser the
// frames run after RunGame has handed them over, so nothing of the game may
// live on its stack.
struct GameSession {
    engine::Log log;
    std::filesystem::path dataDir;
    std::unique_ptr<engine::TextSystem> text;
    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::PicturePrefetch> firstPictures;
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::Input input;
    engine::SceneRegistry registry;
    std::optional<RunPlatform> platform;
    std::unique_ptr<engine::FrameLoop> loop;
    bool sawUntilLog = false;

    // Sets the game up and opens its first scene; nothing, or the exit
    // status to leave with when it cannot start.
    std::optional<int> Start(const CommandLine& commandLine,
                             const std::filesystem::path& executableDir);
    // Opens the fonts (rendering the glyphs of `firstTexts`), the store and
    // the window, the first two beside the third; false, having said why,
    // when one cannot be had.
    bool OpenPlatform(const CommandLine& commandLine, std::optional<engine::ScriptedInput> script,
                      const std::vector<engine::FirstText>& firstTexts);
    // Opens the sound device if the audio waits for it; called once the
    // first frame is shown, which need not wait for the device.
    void OpenLateAudio();
    // Ends the game and says how it went.
    int Finish(const CommandLine& commandLine);
    // Prints every log line from now on as FRAME<TAB>LEVEL<TAB>MESSAGE.
    void TraceLog();
};

void GameSession::TraceLog() {
    log.Subscribe([this](const engine::LogLine& line) {
        std::printf("%llu\t%c\t%s\n", static_cast<unsigned long long>(loop->FrameNumber()),
                    line.level == engine::LogLevel::Error ? 'E' : 'I', line.message.c_str());
    });
}

std::optional<int> GameSession::Start(const CommandLine& commandLine,
                                      const std::filesystem::path& executableDir) {
    log.SetEchoToStderr(commandLine.verbose);
#ifndef __EMSCRIPTEN__
    if (!commandLine.headless) {
        engine::SkipComposeTable();
    }
#endif

    const auto userDir = engine::UserDataDir(commandLine.dataDir);
    if (!userDir) {
        std::fprintf(stderr, "yonkai: cannot create the data folder%s%s\n",
                     commandLine.dataDir ? " " : "",
                     commandLine.dataDir ? commandLine.dataDir->c_str() : "");
        return 1;
    }
    dataDir = *userDir;
    log.AttachFile(dataDir / "yonkai.log");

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

    RegisterScenes(registry);
    const std::string firstScene = !commandLine.scene.empty() ? commandLine.scene
                                   : commandLine.warp         ? "Game"
                                                              : kFirstScene;
    if (registry.Find(firstScene) == nullptr) {
        std::fprintf(stderr, "yonkai: no scene named \"%s\"\n", firstScene.c_str());
        return 2;
    }

    resources = std::make_unique<engine::Resources>(*assetsDir, log);
    engine::FirstLook firstLook = registry.FirstLookOf(firstScene);
    firstPictures = std::make_unique<engine::PicturePrefetch>(
        *resources, std::move(firstLook.pictures),
        commandLine.headless ? std::nullopt : FirstCanvasScale(commandLine));
    if (!OpenPlatform(commandLine, std::move(script), firstLook.texts)) {
        return 1;
    }
    ApplyWarp(commandLine, *prefs);

    engine::PlatformServices services{
        log,        *platform->clock,        *prefs,  *resources, input, *platform->audio,
        text.get(), platform->capture.get(), dataDir};
    services.prefetched = firstPictures.get();
    loop = std::make_unique<engine::FrameLoop>(services, *platform->host, registry);

    if (commandLine.trace) {
        TraceLog();
    }
    if (commandLine.untilLog) {
        log.Subscribe([this, wanted = *commandLine.untilLog](const engine::LogLine& line) {
            if (line.message.find(wanted) != std::string::npos) {
                sawUntilLog = true;
            }
        });
    }

    if (!loop->Begin(firstScene)) {
        return 2;
    }
    return std::nullopt;
}

bool GameSession::OpenPlatform(const CommandLine& commandLine,
                               std::optional<engine::ScriptedInput> script,
                               const std::vector<engine::FirstText>& firstTexts) {
    std::string fontError;
    std::string windowError;
    {
        const engine::ParallelJob fonts([&] {
            text = engine::TextSystem::Create(log, fontError);
            if (text == nullptr) {
                return;
            }
            for (const engine::FirstText& first : firstTexts) {
                text->PrepareGlyphs(first.pixelSize, first.text);
            }
        });
        const engine::ParallelJob store(
            [&] { prefs = engine::PreferencesStore::Open(dataDir / "prefs.sqlite3", log); });
        platform = commandLine.headless
                       ? MakeHeadlessPlatform(log, *resources, std::move(script))
                       : MakeWindowPlatform(commandLine, log, *resources, windowError);
        if (platform && platform->painter != nullptr) {
            firstPictures->PrepareFor(*platform->painter);
        }
    }
    if (!platform) {
        std::fprintf(stderr, "yonkai: %s\n", windowError.c_str());
        return false;
    }
    if (text == nullptr) {
        std::fprintf(stderr, "yonkai: %s\n", fontError.c_str());
        return false;
    }
    return true;
}

void GameSession::OpenLateAudio() {
    engine::LateAudio* waiting = platform->lateAudio;
    if (waiting != nullptr) {
        waiting->Arrive(engine::OpenAudio(*resources, log));
    }
}

int GameSession::Finish(const CommandLine& commandLine) {
    loop->Shutdown();
    std::fflush(stdout);
    return commandLine.untilLog && !sawUntilLog ? 3 : 0;
}

#ifdef __EMSCRIPTEN__

// The browser owns the loop: each of its frames runs one of ours, and
// whatever a frame commits to the store is copied to the page's persistent
// storage, so a closed tab keeps every save. The page's console is where
// the log is read, in the trace's form.
int RunFrames(std::unique_ptr<GameSession> owned, const CommandLine& commandLine) {
    std::shared_ptr<GameSession> session = std::move(owned);
    session->TraceLog();
    engine::ExposeWidgets([session]() -> engine::Widget* {
        engine::Scene* scene = session->loop->CurrentScene();
        return scene != nullptr ? &scene->Root() : nullptr;
    });
    engine::RunInBrowser([session, commandLine, commits = std::uint64_t{0}]() mutable {
        const bool goOn = session->loop->RunFrame();
        if (!goOn) {
            session->Finish(commandLine);
        }
        if (session->prefs->CommitCount() != commits || !goOn) {
            commits = session->prefs->CommitCount();
            engine::PersistUserData();
        }
        return goOn;
    });
    return 0;
}

#else

constexpr std::uint64_t kDefaultHeadlessFrames = 3600;

// Set by SIGTERM and SIGINT: the game ends at the end of the frame, as when
// its window is closed, so the position and the settings reach the store.
volatile std::sig_atomic_t terminationRequested = 0;

void RequestTermination(int) {
    terminationRequested = 1;
}

int RunFrames(std::unique_ptr<GameSession> session, const CommandLine& commandLine) {
    const std::uint64_t frameLimit = commandLine.frames.value_or(kDefaultHeadlessFrames);
    std::signal(SIGTERM, RequestTermination);
    std::signal(SIGINT, RequestTermination);
    const auto done = [&] {
        return terminationRequested != 0 ||
               (commandLine.headless &&
                (session->sawUntilLog || session->loop->FrameNumber() >= frameLimit));
    };
    bool goOn = session->loop->RunFrame();
    if (goOn) {
        session->OpenLateAudio();
    }
    while (goOn && !done()) {
        goOn = session->loop->RunFrame();
    }
    return session->Finish(commandLine);
}

#endif

}  // namespace

int RunGame(const CommandLine& commandLine, const std::filesystem::path& executableDir) {
    auto session = std::make_unique<GameSession>();
    if (const std::optional<int> failed = session->Start(commandLine, executableDir)) {
        return *failed;
    }
    return RunFrames(std::move(session), commandLine);
}

}  // namespace yonkai

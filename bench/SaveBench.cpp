#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/SceneList.h"
#include "platform/audio/SilentAudio.h"
#include "platform/capture/RendererCapture.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/text/TextSystem.h"
#include "platform/window/WindowHost.h"
#include "save/DataManager.h"
#include "story/StoryManager.h"

namespace {

// The shipped game's Game scene at the first line of the prologue, with
// its store and slot pictures in a folder of its own on the disk, as a
// player's would be, and its pictures taken through a window's renderer as
// the game takes them. Frames are not shown, so no frame waits for the
// screen.
struct GameBench {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("yonkai-bench-" + std::to_string(getpid()));
    engine::Log log;
    engine::FixedStepClock clock;
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::Resources resources{YONKAI_GAME_ASSETS, log};
    engine::Input input;
    engine::HeadlessHost host{log};
    std::string error;
    std::unique_ptr<engine::TextSystem> text = engine::TextSystem::Create(log, error);
    engine::SilentAudio audio{resources};
    std::unique_ptr<engine::WindowHost> window;
    std::unique_ptr<engine::RendererCapture> capture;
    engine::SceneRegistry registry;
    std::unique_ptr<engine::FrameLoop> loop;

    explicit GameBench(benchmark::State& state) {
        window = engine::WindowHost::Create(
            {false, engine::WindowHost::RendererChoice::Software}, log, error);
        if (window == nullptr || text == nullptr) {
            state.SkipWithError(error.c_str());
            return;
        }
        capture = std::make_unique<engine::RendererCapture>(window->GetPainter(), log);
        std::filesystem::create_directories(dir);
        prefs = engine::PreferencesStore::Open(dir / "prefs.sqlite3", log);
        yonkai::RegisterScenes(registry);
        const engine::PlatformServices services{log,   clock, *prefs,     resources,
                                                input, audio, text.get(), capture.get(),
                                                dir};
        loop = std::make_unique<engine::FrameLoop>(services, host, registry);
        loop->Begin("Game");
        loop->RunFrame();
    }
    ~GameBench() {
        loop.reset();
        prefs.reset();
        std::filesystem::remove_all(dir);
    }
    yonkai::DataManager& Data() {
        return *loop->CurrentScene()->FindComponent<yonkai::DataManager>();
    }
    yonkai::StoryManager& Story() {
        return *loop->CurrentScene()->FindComponent<yonkai::StoryManager>();
    }
};

// A confirmed save, to the moment its keys are on the disk and its picture
// is in place: the capture of the 1920x1080 stage and the picture's write in
// the first frame, the 545 keys and the durable commit in the second.
void SaveClickToDurable(benchmark::State& state) {
    GameBench game(state);
    if (game.loop == nullptr) {
        return;
    }
    yonkai::DataManager& data = game.Data();
    int slot = 0;
    for (auto _ : state) {
        data.selectingNum = slot;
        data.SaveButton();
        game.loop->RunFrame();
        game.loop->RunFrame();
        slot = (slot + 1) % yonkai::kSlotCount;
    }
}

// A confirmed load in the game, to the frame that shows the saved line: the
// fade to black, the reload of the section in place and the fade back, at
// a fixed 1/60 s a frame; the time is what the frames cost, not the fades'
// length on screen.
void LoadClickToLineShown(benchmark::State& state) {
    GameBench game(state);
    if (game.loop == nullptr) {
        return;
    }
    yonkai::DataManager& data = game.Data();
    yonkai::StoryManager& story = game.Story();
    data.selectingNum = 0;
    data.SaveButton();
    game.loop->RunFrame();
    game.loop->RunFrame();
    int frames = 0;
    for (auto _ : state) {
        data.selectingNum = 0;
        data.LoadButton();
        do {
            game.loop->RunFrame();
            ++frames;
        } while (story.state != yonkai::StoryState::PlayingText && frames < 100000);
    }
    state.counters["frames"] =
        benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(SaveClickToDurable)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(LoadClickToLineShown)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

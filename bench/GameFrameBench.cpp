#include <benchmark/benchmark.h>

#include "app/SceneList.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/storage/PreferencesStore.h"

namespace {

// One frame of the shipped Game scene while the player reads a line: the
// whole widget tree of the story, the menu, the map, the backlog and the
// save screens is in place, nothing moves and nothing is drawn. What such a
// frame costs is what the game spends on every idle frame, the keyboard
// focus's look for the panel in front included; with `panel` set, the save
// screen is open (twenty slots) and the focus rests on a slot.
void GameSceneIdleFrame(benchmark::State& state) {
    engine::Log log;
    engine::FixedStepClock clock;
    auto prefs = engine::PreferencesStore::InMemory(log);
    engine::Resources resources(YONKAI_GAME_ASSETS, log);
    engine::Input input;
    engine::HeadlessHost host(log);
    engine::SceneRegistry registry;
    yonkai::RegisterScenes(registry);
    engine::SilentAudio audio(resources);
    const engine::PlatformServices services{log,   clock, *prefs,  resources,
                                            input, audio, nullptr, nullptr};
    engine::FrameLoop loop(services, host, registry);
    loop.Begin("Game");
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            loop.RunFrame();
        }
    };
    auto key = [&](engine::Key k) {
        input.Push({engine::InputEvent::Type::KeyDown, {}, 0.0f, k});
        input.Push({engine::InputEvent::Type::KeyUp, {}, 0.0f, k});
        frames(1);
    };
    frames(600);  // the first line typed out and every fade over
    if (state.range(0) != 0) {
        key(engine::Key::Escape);
        frames(30);
        for (engine::Key k : {engine::Key::Down, engine::Key::Right, engine::Key::Right,
                              engine::Key::Return, engine::Key::Down}) {
            key(k);
        }
        frames(30);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(loop.RunFrame());
    }
}

}  // namespace

BENCHMARK(GameSceneIdleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

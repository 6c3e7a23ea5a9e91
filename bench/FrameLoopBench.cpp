/*
 * Measures the fixed cost of the frame loop by running frames of a scene whose builder adds
 * nothing. Preferences are kept in memory, the audio is silent and the host is headless. The scene
 * must be registered under its name before Begin asks for it, and Begin comes before the first
 * RunFrame.
 */
#include <benchmark/benchmark.h>

#include "platform/audio/SilentAudio.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/storage/PreferencesStore.h"

namespace {

// One frame of an empty scene through all six steps, with nothing to draw.
void EmptySceneFrame(benchmark::State& state) {
    engine::Log log;
    engine::FixedStepClock clock;
    auto prefs = engine::PreferencesStore::InMemory(log);
    engine::Resources resources(".", log);
    engine::Input input;
    engine::HeadlessHost host(log);
    engine::SceneRegistry registry;
    registry.Register("Empty", [](engine::Scene&) {});
    engine::SilentAudio audio(resources);
    // The two null services are the text system and the capture.
    const engine::PlatformServices services{log,   clock, *prefs,  resources,
                                            input, audio, nullptr, nullptr};
    engine::FrameLoop loop(services, host, registry);
    loop.Begin("Empty");
    for (auto _ : state) {
        benchmark::DoNotOptimize(loop.RunFrame());
    }
}

}  // namespace

BENCHMARK(EmptySceneFrame)->Unit(benchmark::kMicrosecond);

/*
 * Times how long it takes to turn a full 1920x1080 story scene into a picture, in stages: capture
 * alone, capture plus PNG encoding, capture plus the write to disk, and capture on a canvas
 * without a window. StoryScene builds the same widget tree for all four, over a generated
 * background. The three window benchmarks share the WindowCapture fixture, which sets up window,
 * capture and scene and makes one capture before the timed loop starts. When no window can be
 * made, the fixture reports the error and leaves its capture null, which the loops test for.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "platform/capture/CanvasCapture.h"
#include "platform/capture/PngFile.h"
#include "platform/capture/RendererCapture.h"
#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Panel.h"
#include "platform/window/WindowHost.h"

namespace {

// A background gradient; `grain` adds noise of that amplitude to every
// pixel, a worst case for the encoder next to the game's flat vector art.
std::shared_ptr<engine::Texture> Background(int grain) {
    constexpr int kWidth = 1920;
    constexpr int kHeight = 1080;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    // The fixed seed gives the same noise on each run, so PNG sizes and times can be compared
    // between runs.
    std::minstd_rand random(7);
    for (int y = 0; y < kHeight; ++y) {
        // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond width * 4.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < kWidth; ++x) {
            // With grain 3, random() % 7 gives 0 to 6 and the subtraction shifts that to -3 to 3.
            // The cast to int must come before the subtraction, or the unsigned result would wrap.
            // One noise value serves all three colour channels of a pixel.
            const int noise = grain > 0 ? static_cast<int>(random() % (2 * grain + 1)) - grain : 0;
            // Red runs from 40 at the left edge to 40 + 1919 * 60 / 1920 = 99 at the right. The
            // clamp only matters once the noise can push a channel outside 0 to 255, where the
            // cast to a byte would wrap.
            row[x * 4 + 0] =
                static_cast<std::uint8_t>(std::clamp(40 + x * 60 / kWidth + noise, 0, 255));
            row[x * 4 + 1] =
                static_cast<std::uint8_t>(std::clamp(30 + y * 50 / kHeight + noise, 0, 255));
            row[x * 4 + 2] = static_cast<std::uint8_t>(
                std::clamp(70 + (x + y) * 80 / (kWidth + kHeight) + noise, 0, 255));
            row[x * 4 + 3] = 255;
        }
    }
    return engine::Texture::FromSurface(surface);
}

// Background, three portraits and a half-transparent text box.
std::unique_ptr<engine::Widget> StoryScene(int grain = 0) {
    auto root = std::make_unique<engine::Widget>("root");
    root->SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
    auto& background = root->Add<engine::Image>("background");
    background.SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
    background.SetPicture(Background(grain));
    // Each portrait is 400 wide, so these positions leave gaps of 100 between them: 260 to 660,
    // 760 to 1160, 1260 to 1660.
    const float portraitX[] = {260, 760, 1260};
    const engine::Color portraitColor[] = {
        {0.85f, 0.7f, 0.6f, 1}, {0.5f, 0.55f, 0.7f, 1}, {0.7f, 0.4f, 0.45f, 1}};
    for (int i = 0; i < 3; ++i) {
        auto& portrait = root->Add<engine::Panel>("portrait" + std::to_string(i));
        portrait.SetRect(engine::Anchor::TopLeft, portraitX[i], 120, 400, 900);
        portrait.SetColor(portraitColor[i]);
        portrait.SetCornerRadius(120);
    }
    auto& textBox = root->Add<engine::Panel>("textBox");
    textBox.SetRect(engine::Anchor::Bottom, 0, -30, 1800, 300);
    textBox.SetColor({0.05f, 0.05f, 0.1f, 0.75f});
    textBox.SetBorder({0.9f, 0.9f, 1.0f, 1.0f}, 4);
    textBox.SetCornerRadius(24);
    return root;
}

// The member order matters: members are destroyed in reverse, so the capture goes before the
// window whose painter it was given, and the log outlives both.
struct WindowCapture {
    engine::Log log;
    std::unique_ptr<engine::WindowHost> window;
    std::unique_ptr<engine::RendererCapture> capture;
    std::unique_ptr<engine::Widget> scene;

    explicit WindowCapture(benchmark::State& state, int grain = 0) : scene(StoryScene(grain)) {
        std::string error;
        window = engine::WindowHost::Create({false, engine::WindowHost::RendererChoice::Software},
                                            log, error);
        if (window == nullptr) {
            state.SkipWithError(error.c_str());
            return;
        }
        capture = std::make_unique<engine::RendererCapture>(window->GetPainter(), log);
        capture->Capture(*scene, 1920,
                         1080);  // uploads the background once, as the screen would have
    }
};

// Drawing the scene into a render target of the window's renderer and
// reading it back.
void CaptureOnWindow(benchmark::State& state) {
    WindowCapture fixture(state);
    for (auto _ : state) {
        // The fixture's constructor returns early when the window fails, so the pointer has to be
        // checked before it is used.
        if (fixture.capture == nullptr) {
            break;
        }
        benchmark::DoNotOptimize(fixture.capture->Capture(*fixture.scene, 1920, 1080));
    }
}

// The whole of a save's picture short of the disk: capture, then encode.
void CaptureAndEncodePng(benchmark::State& state) {
    WindowCapture fixture(state, static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (fixture.capture == nullptr) {
            break;
        }
        const auto image = fixture.capture->Capture(*fixture.scene, 1920, 1080);
        std::string error;
        const auto encoded = engine::EncodePng(*image, error);
        // Holds the size from the latest iteration, not a sum, and 0 when encoding failed.
        bytes = encoded ? encoded->size() : 0;
        benchmark::DoNotOptimize(encoded);
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}

// Capture, encode and the safe write (temporary file, flush, rename).
void CaptureAndWritePng(benchmark::State& state) {
    WindowCapture fixture(state);
    const auto file = std::filesystem::temp_directory_path() / "yonkai-capture-bench.png";
    for (auto _ : state) {
        if (fixture.capture == nullptr) {
            break;
        }
        const auto image = fixture.capture->Capture(*fixture.scene, 1920, 1080);
        benchmark::DoNotOptimize(engine::WritePng(*image, file, fixture.log));
    }
    // Each iteration writes to the same path, so one removal is enough. It also runs after an
    // early break, when there may be no file; remove then just returns false.
    std::filesystem::remove(file);
}

// The same capture with no screen, as headless runs make it.
void CaptureOnFreshCanvas(benchmark::State& state) {
    engine::Log log;
    engine::CanvasCapture capture(log);
    // The scene is built outside the loop, but no capture is made beforehand, so whatever the
    // first call has to set up counts in the timing.
    const auto scene = StoryScene();
    for (auto _ : state) {
        benchmark::DoNotOptimize(capture.Capture(*scene, 1920, 1080));
    }
}

}  // namespace

BENCHMARK(CaptureOnWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(CaptureAndEncodePng)->ArgName("grain")->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(CaptureAndWritePng)->Unit(benchmark::kMillisecond);
BENCHMARK(CaptureOnFreshCanvas)->Unit(benchmark::kMillisecond);

/*
 * Measures redrawing a complete story screen on the off-screen canvas. The widgets are built once
 * on the fixture's root, drawn once to warm up, and then the same unchanged tree is drawn in each
 * iteration. Generated pictures take the place of artwork, with transparent areas in the portraits
 * so that blending is part of the work.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "DrawingBench.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/Texture.h"
#include "platform/text/TextSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/StageSprite.h"

namespace {

// A picture of the given size with a vertical gradient, opaque or with a
// transparent margin around an opaque middle, standing in for real art.
std::shared_ptr<engine::Texture> MakePicture(int w, int h, bool portrait) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Uint8* p = pixels + y * surface->pitch + x * 4;
            // For the 640x900 portrait the opaque part is x from 129 to 511 and y from 91 down to
            // the bottom row. Pixels outside it keep their colour and only get alpha 0.
            const bool inside = !portrait || (x > w / 5 && x < w * 4 / 5 && y > h / 10);
            // Red rises down the picture, from 40 to 40 + 899 * 120 / 900 = 159 at height 900,
            // while green rises from left to right.
            p[0] = static_cast<Uint8>(40 + y * 120 / h);
            p[1] = static_cast<Uint8>(60 + x * 100 / w);
            p[2] = 90;
            p[3] = inside ? 255 : 0;
        }
    }
    return engine::Texture::FromSurface(surface);
}

// One frame of the story screen drawn with SDL's software renderer: the
// background, three portraits, the text box with its name tab and two lines.
void StoryFrameSoftware(benchmark::State& state) {
    DrawingBench bench;
    // Has to come before the canvas is dereferenced below; it also gives the root the text system
    // that the labels need.
    if (!bench.Ready(state)) {
        return;
    }
    engine::Widget& root = bench.root;
    engine::OffscreenCanvas& canvas = *bench.canvas;
    auto& background = root.Add<engine::StageSprite>("bgRenderer");
    background.SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
    background.SetPicture(MakePicture(1920, 1080, false));
    // One texture is shared by the three sprites.
    const auto portrait = MakePicture(640, 900, true);
    for (int i = 0; i < 3; ++i) {
        auto& sprite = root.Add<engine::StageSprite>("renderer" + std::to_string(i));
        // The sprites start at x 120, 680 and 1240 and are 640 wide, so neighbours overlap by 80.
        sprite.SetRect(engine::Anchor::BottomLeft, 120.0f + 560.0f * i, 0, 640, 900);
        sprite.SetPicture(portrait);
        sprite.SetColor(i == 1 ? engine::Color::White() : engine::Color{0.5f, 0.5f, 0.5f, 1.0f});
    }
    auto& box = root.Add<engine::Panel>("textBox");
    box.SetRect(engine::Anchor::Bottom, 0, -40, 1760, 260);
    box.SetColor({0.02f, 0.03f, 0.05f, 0.78f});
    box.SetBorder({0.85f, 0.88f, 0.92f, 0.55f}, 2.0f);
    box.SetCornerRadius(18.0f);
    auto& name = root.Add<engine::Label>("nameText");
    // The box's top lies 40 + 260 = 300 above the bottom edge, so an offset of 310 puts the name
    // just above it.
    name.SetRect(engine::Anchor::BottomLeft, 120, -310, 400, 60);
    name.SetFontSize(40);
    name.SetText("Tirel");
    auto& talk = box.Add<engine::Label>("talkText");
    talk.SetRect(engine::Anchor::Fill, 56, 48, 56, 40);
    talk.SetFontSize(44);
    talk.SetShadow(true);
    talk.SetText(
        "放課後の廊下は、いつもより長く見えた。\n<color=cyan>Tirel</color>は、四階の突き当たりで"
        "<color=red>誰か</color>が手招きしているのに気づいた。");
    canvas.Draw(root);  // warm: uploads and glyphs
    for (auto _ : state) {
        canvas.Draw(root);
        benchmark::ClobberMemory();
    }
}

}  // namespace

// With aggregates only, the report shows statistics such as mean and median over the five
// repetitions instead of each run.
BENCHMARK(StoryFrameSoftware)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

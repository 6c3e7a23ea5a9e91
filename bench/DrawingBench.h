#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/text/TextSystem.h"
#include "platform/widgets/Widget.h"

// What a drawing benchmark stands on: the fonts, an off-screen canvas and a
// root widget over the whole canvas that labels find the fonts through.
struct DrawingBench {
    engine::Log log;
    std::string error;
    std::unique_ptr<engine::TextSystem> text = engine::TextSystem::Create(log, error);
    std::unique_ptr<engine::OffscreenCanvas> canvas = engine::OffscreenCanvas::Create();
    engine::Widget root{"root"};

    // False, with the benchmark told why, when fonts or canvas are missing.
    bool Ready(benchmark::State& state) {
        if (text == nullptr || canvas == nullptr) {
            state.SkipWithError(text == nullptr ? error.c_str() : "no off-screen canvas");
            return false;
        }
        root.SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
        root.SetTextSystem(text.get());
        return true;
    }
};

#include <benchmark/benchmark.h>

#include "DrawingBench.h"

#include <string>

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "screens/ReadingFit.h"
#include "system/SystemManager.h"

namespace {

constexpr std::u16string_view kEntryText =
    u"Quenna:\n「不思議ね。連れていかれた人は、忘れられてしまうはずなのに。\n"
    u"わたしは、Maeloのことも、Bastelくんのこともちゃんと覚えている。」";

// The per-frame fitting of the backlog at the largest text size, with as
// many entries as a long section leaves in it: what every frame pays for
// boxes that follow their text.
void ReadingFitTick(benchmark::State& state) {
    DrawingBench bench;
    if (!bench.Ready(state)) {
        return;
    }
    auto& list = bench.root.Add<engine::ScrollView>("scrollRect");
    list.SetRect(engine::Anchor::Top, 0, 160, 1560, 880);
    for (int i = 0; i < state.range(0); ++i) {
        auto& entry = list.Content().Add<engine::Button>("Log" + std::to_string(i));
        entry.SetRect(engine::Anchor::TopLeft, 0, 0, 1560, 176);
        entry.Add<engine::Image>("Image").SetRect(engine::Anchor::Left, 18, 0, 10, 136);
        auto& text = entry.Add<engine::Label>("Text");
        text.SetRect(engine::Anchor::Fill, 56, 18, 40, 14);
        text.SetFontSize(52);
        text.SetText(kEntryText);
    }
    yonkai::SystemManager system;
    system.readingLook.textSize = yonkai::ReadingLook::kTextSizeSteps - 1;
    yonkai::ReadingFit fit;
    fit.systemManager = &system;
    fit.backLogList = &list;
    fit.Tick(0.0f);  // the entries take their heights once
    for (auto _ : state) {
        fit.Tick(1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(ReadingFitTick)->Arg(50)->Arg(300)->Unit(benchmark::kMicrosecond);

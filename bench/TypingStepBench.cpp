#include <benchmark/benchmark.h>

#include "DrawingBench.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/text/TextSystem.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "story/TextMarkup.h"

namespace {

// A story line of about 100 UTF-16 units with colour markers and a break.
constexpr std::u16string_view kScriptText =
    u"「……待って、今、何か聞こえなかった？」@<R>>誰<R>>かが、四階の突き当たりで<C>>T<C>>i<C>>r<C>>"
    u"e<C>>l"
    u"の名前を呼んでいる。振り返ってはいけないと、あの新聞には書いてあった。";

// One step of the typing effect on the story's text box: the next markup
// step appended, the label laid out again and drawn.
void TypingStep(benchmark::State& state) {
    DrawingBench bench;
    if (!bench.Ready(state)) {
        return;
    }
    engine::Widget& root = bench.root;
    engine::OffscreenCanvas& canvas = *bench.canvas;
    auto& box = root.Add<engine::Panel>("textBox");
    box.SetRect(engine::Anchor::Bottom, 0, -28, 1760, 290);
    auto& label = box.Add<engine::Label>("talkText");
    label.SetRect(engine::Anchor::Fill, 64, 58, 64, 28);
    label.SetFontSize(44);
    label.SetShadow(state.range(0) != 0);

    // Warm: every glyph of the line rendered once.
    label.SetText(yonkai::TranslateText(kScriptText));
    label.PaintTree(canvas.GetPainter(), 1.0f);

    std::u16string shown;
    std::size_t position = 0;
    for (auto _ : state) {
        if (position >= kScriptText.size()) {
            position = 0;
            shown.clear();
        }
        position = yonkai::TypeStep(kScriptText, position, shown);
        label.SetText(shown);
        label.PaintTree(canvas.GetPainter(), 1.0f);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(TypingStep)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/text/TextSystem.h"
#include "platform/widgets/Label.h"

namespace {

// A story line of 120 UTF-16 units with three colour tags, as the typing
// effect leaves it; the second differs in its last character, so each
// iteration lays out anew instead of finding the text unchanged.
constexpr std::u16string_view kLine =
    u"夜の校舎に足音が響く。<color=red>ティレル</color>は振り返り「誰か、いるの？」と呼んだ。"
    u"<color=cyan>Quorlith</color>の名を言いかけて、<color=green>図書室</color>の扉を見た。";

// Setting the text of the story's text box and laying it out, once the
// font and its glyph metrics are warm.
void TextSetAndLayOut(benchmark::State& state) {
    engine::Log log;
    std::string error;
    const auto system = engine::TextSystem::Create(log, error);
    if (system == nullptr || kLine.size() != 120) {
        state.SkipWithError(system == nullptr ? error.c_str() : "the line is not 120 units");
        return;
    }
    engine::Widget root("root");
    root.SetTextSystem(system.get());
    auto& label = root.Add<engine::Label>("talkText");
    label.SetRect(engine::Anchor::TopLeft, 160.0f, 780.0f, 1600.0f, 260.0f);
    label.SetFontSize(44);
    const std::u16string texts[2] = {std::u16string(kLine),
                                     std::u16string(kLine.substr(0, 119)) + u"！"};
    for (const std::u16string& text : texts) {
        label.SetText(text);
        benchmark::DoNotOptimize(label.Layout());
    }
    std::size_t turn = 0;
    for (auto _ : state) {
        label.SetText(texts[turn ^= 1]);
        benchmark::DoNotOptimize(label.Layout());
    }
}

}  // namespace

BENCHMARK(TextSetAndLayOut)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// libFuzzer target over the text as a player sees it: a line's script text
// typed step by step with its markup converted, each step set on a label of
// the story's text box (rich text, line breaking, layout at the game's font
// and size), and the whole line as a tap shows it.
//
// The first input byte picks how the rest becomes UTF-16 (bit 0: decoded as
// UTF-8, as a script gives it, or taken as raw little-endian code units, so
// lone surrogates reach the markup) and the box (bits 1 and 2: the text box,
// or a narrow box as wide as the second byte says, down to 0).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Invariant.h"
#include "platform/core/Log.h"
#include "platform/text/LineBreaker.h"
#include "platform/text/RichText.h"
#include "platform/text/TextSystem.h"
#include "platform/text/Utf.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "screens/TextBoxSize.h"
#include "screens/UiStyle.h"
#include "story/TextMarkup.h"

namespace {

using fuzzing::Check;

// Glyph pictures are kept for the life of a font; past this many different
// characters the fonts are opened anew, so a long run's memory stays bounded.
constexpr std::size_t kMaxRenderedCharacters = 4096;
// The typing steps within the first this many units of a text are laid out
// one by one (a full text box holds about 150 characters), the rest once, at
// the end, so a long text costs no more than a few box-fulls.
constexpr std::size_t kStepLayoutUnits = 192;
constexpr float kSlack = 0.01f;

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

struct Fonts {
    engine::Log log;
    std::unique_ptr<engine::TextSystem> system;
    std::unordered_set<char32_t> rendered;

    void Open() {
        system.reset();
        rendered.clear();
        std::string error;
        system = engine::TextSystem::Create(log, error);
        if (system == nullptr) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
    }
};

Fonts& SharedFonts() {
    static Fonts fonts;
    if (fonts.system == nullptr || fonts.rendered.size() > kMaxRenderedCharacters) {
        fonts.Open();
    }
    return fonts;
}

// What the layout must make of a label's text: every character that is not
// blank and not a line break shows as one glyph, in the text's order, none
// past the box's right edge unless it alone is wider than the box; a line
// with no glyph is only ever the line of an explicit blank line (a run
// between line breaks with nothing to show).
void CheckLayout(const std::vector<engine::RichChar>& rich, const engine::TextLayout& layout,
                 engine::TextMeasure& font, float boxWidth) {
    std::vector<char32_t> visible;
    std::size_t breaks = 0;
    std::size_t emptyRuns = 0;
    bool runHasInk = false;
    for (const engine::RichChar& c : rich) {
        Check(c.codePoint != U'\r', "a carriage return reached the layout");
        if (engine::IsLineBreakChar(c.codePoint)) {
            ++breaks;
            emptyRuns += runHasInk ? 0 : 1;
            runHasInk = false;
        } else if (!IsBlank(c.codePoint)) {
            visible.push_back(c.codePoint);
            runHasInk = true;
        }
    }
    if (!rich.empty()) {
        emptyRuns += runHasInk ? 0 : 1;
    }

    Check(rich.empty() ? layout.lines.empty() : layout.lines.size() >= breaks + 1,
          "a line break did not start a line");
    Check(layout.lineHeight > 0.0f, "lines without height");
    std::size_t next = 0;
    std::size_t emptyLines = 0;
    for (std::size_t l = 0; l < layout.lines.size(); ++l) {
        const engine::TextLine& line = layout.lines[l];
        Check(std::fabs(line.y - layout.lineHeight * static_cast<float>(l)) < kSlack,
              "a line out of its place");
        emptyLines += line.glyphs.empty() ? 1 : 0;
        float pen = -1.0f;
        for (std::size_t g = 0; g < line.glyphs.size(); ++g) {
            const engine::PlacedGlyph& glyph = line.glyphs[g];
            Check(next < visible.size() && glyph.codePoint == visible[next],
                  "a glyph that is not the text's next character");
            ++next;
            Check(glyph.x >= pen && glyph.x >= 0.0f, "a glyph left of its place");
            pen = glyph.x;
            const float right = glyph.x + font.Advance(glyph.codePoint);
            Check(right <= boxWidth + kSlack || g == 0, "a glyph past the box's right edge");
        }
        Check(line.width <= boxWidth + kSlack ||
                  (!line.glyphs.empty() && font.Advance(line.glyphs.front().codePoint) > boxWidth),
              "a line wider than the box");
    }
    Check(next == visible.size(), "a character of the text has no glyph");
    Check(emptyLines == emptyRuns, "an empty line where text remains");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const bool rawUnits = (data[0] & 1) != 0;
    const int boxKind = (data[0] >> 1) & 3;
    const std::uint8_t narrowWidth = data[1];
    const std::uint8_t* body = data + 2;
    const std::size_t bodySize = size - 2;
    std::u16string text;
    if (rawUnits) {
        for (std::size_t i = 0; i + 1 < bodySize; i += 2) {
            text.push_back(static_cast<char16_t>(body[i] | (body[i + 1] << 8)));
        }
    } else {
        text = engine::ToUtf16(std::string_view(reinterpret_cast<const char*>(body), bodySize));
    }

    Fonts& fonts = SharedFonts();
    engine::Font* font = fonts.system->FontAt(yonkai::ui::kBodyTextSize);
    Check(font != nullptr, "no font at the body text size");

    // The text box as the story screen builds it, or a narrow one.
    engine::Widget root("root");
    root.SetLog(&fonts.log);
    root.SetTextSystem(fonts.system.get());
    auto& box = root.Add<engine::Widget>("textBox");
    engine::Label* label = nullptr;
    if (boxKind < 2) {
        box.SetRect(engine::Anchor::Bottom, 0, -yonkai::ui::kTextBoxMargin,
                    yonkai::ui::kTextBoxWidth, yonkai::ui::kTextBoxHeight);
        label = &box.Add<engine::Label>("talkText");
        label->SetRect(engine::Anchor::Fill, yonkai::ui::kTalkTextLeft, yonkai::ui::kTalkTextTop,
                       yonkai::ui::kTalkTextRight, yonkai::ui::kTalkTextBottom);
        Check(label->CanvasRect().w == yonkai::ui::kTalkTextWidth, "the text area's width");
    } else {
        label = &box.Add<engine::Label>("talkText");
        label->SetRect(engine::Anchor::TopLeft, 0, 0, boxKind == 2 ? narrowWidth : 0.0f, 100);
    }
    label->SetFontSize(yonkai::ui::kBodyTextSize);
    const float boxWidth = label->CanvasRect().w;

    const auto showAndCheck = [&](const std::u16string& shown) {
        label->SetText(shown);
        const engine::TextLayout* layout = label->Layout();
        Check(layout != nullptr, "a label with a font and no layout");
        CheckLayout(engine::ParseRichText(shown), *layout, *font, boxWidth);
        for (const engine::TextLine& line : layout->lines) {
            for (const engine::PlacedGlyph& glyph : line.glyphs) {
                if (fonts.rendered.insert(glyph.codePoint).second) {
                    font->GlyphFor(glyph.codePoint);
                }
            }
        }
    };

    // Typing: each step moves on and the steps end with the whole text.
    std::u16string shown;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t next = yonkai::TypeStep(text, position, shown);
        Check(next > position && next <= text.size(), "a typing step that does not move on");
        position = next;
        if (position <= kStepLayoutUnits) {
            showAndCheck(shown);
        }
    }
    Check(yonkai::TypeStep(text, position, shown) == text.size(), "a step past the end");
    const std::u16string whole = yonkai::TranslateText(text);
    Check(shown == whole, "typing ended elsewhere than the whole line");
    showAndCheck(whole);
    return 0;
}

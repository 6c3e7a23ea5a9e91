#pragma once

#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/text/RichText.h"

namespace engine {

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// What laying out needs of a font; the real one is `Font`, tests use fixed
// widths.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual float Advance(char32_t codePoint) = 0;
    virtual float LineHeight() = 0;
};

// A glyph at its place, relative to the top-left corner of the text's box;
// `y` of its line is the top of the line, the glyph's pixels hang from it.
struct PlacedGlyph {
    char32_t codePoint;
    float x;
    std::optional<Color> color;
};

struct TextLine {
    float y = 0.0f;
    float width = 0.0f;               // without the spaces a wrapped line ends with
    std::vector<PlacedGlyph> glyphs;  // blanks are left out, their room kept
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0.0f;
};

struct LayoutBox {
    float width = 0.0f;
    float height = 0.0f;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
};

// Breaks the text into lines no wider than the box (greedily, at the
// opportunities `FindLineBreaks` gives, spaces hanging past the edge) and
// places every glyph.
//
// Promises: every line break character starts a new line, so an explicit
// blank line stays; no other line is empty; a run with no opportunity that
// is wider than the box is cut between characters, at least one per line, so
// any width (zero too) ends. Text that is taller than the box overflows it
// as the vertical alignment says.
TextLayout LayOutText(const std::vector<RichChar>& text, TextMeasure& measure,
                      const LayoutBox& box);

}  // namespace engine

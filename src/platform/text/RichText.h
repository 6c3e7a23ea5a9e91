#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

namespace engine {

// One character of a label's text once its markup is read: the code point,
// and the colour of the innermost open colour tag (none: the label's own
// colour, so a label recoloured later needs no new parse).
struct RichChar {
    char32_t codePoint;
    std::optional<Color> color;

    friend bool operator==(const RichChar&, const RichChar&) = default;
};

// Reads the colour markup of label text:
// - "<color=NAME>" … "</color>", NAME one of red, green, blue, cyan, magenta,
//   yellow, white, black, or "#RRGGBB" / "#RRGGBBAA"; pairs nest.
// - Anything else that looks like a tag (an unknown name or value, a
//   "</color>" with no colour open, a "<" never closed) is shown as written,
//   so an author sees the mistake instead of losing text.
// - A colour left open runs to the end of the text.
// - "\r\n" and a lone "\r" become "\n"; line breaks are otherwise kept as
//   characters for the layout to act on.
std::vector<RichChar> ParseRichText(std::u16string_view text);

// The colour a tag value names, or none.
std::optional<Color> ParseColorName(std::u16string_view value);

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "platform/text/TextLayout.h"

namespace text_testing {

// A font of fixed widths: 10 for a full-width character, 5 for ASCII, lines
// 12 high.
class FixedMeasure final : public engine::TextMeasure {
public:
    float Advance(char32_t c) override { return c < 0x80 ? 5.0f : 10.0f; }
    float LineHeight() override { return 12.0f; }
};

// The characters drawn on each line (blanks are not drawn, so not shown).
std::vector<std::string> LineTexts(const engine::TextLayout& layout);

}  // namespace text_testing

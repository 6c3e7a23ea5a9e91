/*
 * Joins the placed glyphs of each laid-out line into one UTF-8 string, keeping an empty string for
 * a line without glyphs.
 */
#include "TextTestSupport.h"

#include "platform/text/Utf.h"

namespace text_testing {

std::vector<std::string> LineTexts(const engine::TextLayout& layout) {
    std::vector<std::string> lines;
    for (const engine::TextLine& line : layout.lines) {
        std::string text;
        for (const engine::PlacedGlyph& glyph : line.glyphs) {
            engine::AppendUtf8(text, glyph.codePoint);
        }
        lines.push_back(text);
    }
    return lines;
}

}  // namespace text_testing

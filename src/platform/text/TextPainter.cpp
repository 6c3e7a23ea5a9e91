/*
 * Draws a finished layout at an origin, glyph by glyph, with pictures from the font and colours
 * from the tag or else the style. The first draw of a character makes the font render it.
 */
#include "platform/text/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Painter.h"
#include "platform/render/Texture.h"
#include "platform/text/Font.h"

namespace engine {

namespace {

Color GlyphColor(const PlacedGlyph& glyph, const TextStyle& style, float alpha) {
    Color color = glyph.color.value_or(style.color);
    // A tag replaces the style's colour, but the alphas multiply: tag 0.5, style 0.8 and alpha 0.5
    // give 0.2. Untagged glyphs use 1 here, or the style's alpha would count twice.
    const float tagAlpha = glyph.color ? glyph.color->a : 1.0f;
    color.a = tagAlpha * style.color.a * alpha;
    return color;
}

}  // namespace

void DrawText(Painter& painter, Font& font, const TextLayout& layout, Vec2 origin,
              const TextStyle& style, float alpha) {
    for (const TextLine& line : layout.lines) {
        // Rounded once per line, so its glyphs cannot land a pixel apart vertically.
        const float top = std::round(origin.y + line.y);
        for (const PlacedGlyph& placed : line.glyphs) {
            const Glyph* glyph = font.GlyphFor(placed.codePoint);
            if (glyph == nullptr) {
                continue;
            }
            const Texture* picture = style.shadow && glyph->shadowed != nullptr
                                         ? glyph->shadowed.get()
                                         : glyph->picture.get();
            const float left = std::round(origin.x + placed.x + glyph->offsetX);
            painter.DrawTexture(*picture,
                                {left, top + glyph->offsetY, static_cast<float>(picture->Width()),
                                 static_cast<float>(picture->Height())},
                                GlyphColor(placed, style, alpha));
        }
    }
}

}  // namespace engine

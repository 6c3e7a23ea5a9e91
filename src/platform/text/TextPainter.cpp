#include "platform/text/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Painter.h"
#include "platform/render/Texture.h"
#include "platform/text/Font.h"

namespace engine {

namespace {

constexpr float kShadowAlpha = 0.6f;

Color GlyphColor(const PlacedGlyph& glyph, const TextStyle& style, float alpha) {
    Color color = glyph.color.value_or(style.color);
    const float tagAlpha = glyph.color ? glyph.color->a : 1.0f;
    color.a = tagAlpha * style.color.a * alpha;
    return color;
}

// Draws every glyph once; `offset` and `shade` make the shadow pass.
void DrawPass(Painter& painter, Font& font, const TextLayout& layout, Vec2 origin,
              const TextStyle& style, float alpha, float offset, bool shade) {
    for (const TextLine& line : layout.lines) {
        const float top = std::round(origin.y + line.y) + offset;
        for (const PlacedGlyph& placed : line.glyphs) {
            const Glyph* glyph = font.GlyphFor(placed.codePoint);
            if (glyph == nullptr) {
                continue;
            }
            Color color = GlyphColor(placed, style, alpha);
            if (shade) {
                color = {0.0f, 0.0f, 0.0f, color.a * kShadowAlpha};
            }
            const float left = std::round(origin.x + placed.x + glyph->offsetX) + offset;
            const Texture& picture = *glyph->picture;
            painter.DrawTexture(picture,
                                {left, top, static_cast<float>(picture.Width()),
                                 static_cast<float>(picture.Height())},
                                color);
        }
    }
}

}  // namespace

void DrawText(Painter& painter, Font& font, const TextLayout& layout, Vec2 origin,
              const TextStyle& style, float alpha) {
    if (style.shadow) {
        const float offset =
            std::max(1.0f, std::round(static_cast<float>(font.PixelSize()) / 16.0f));
        DrawPass(painter, font, layout, origin, style, alpha, offset, true);
    }
    DrawPass(painter, font, layout, origin, style, alpha, 0.0f, false);
}

}  // namespace engine

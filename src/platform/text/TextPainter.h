#pragma once

#include "platform/core/Geometry.h"
#include "platform/text/TextLayout.h"

namespace engine {

class Font;
class Painter;

struct TextStyle {
    Color color;          // for glyphs no colour tag covers
    bool shadow = false;  // a dark copy under the glyphs, for text over pictures
};

// Draws a laid-out text with its top-left corner at `origin`. A tag's colour
// replaces the style's red, green and blue; the style's alpha and `alpha`
// (the group faders') apply to every glyph, so fading a label fades its
// coloured words too. Shadows are all drawn before the glyphs, so none falls
// on a neighbouring glyph.
void DrawText(Painter& painter, Font& font, const TextLayout& layout, Vec2 origin,
              const TextStyle& style, float alpha);

}  // namespace engine

/*
 * Turns a label's text into glyph positions and draws them, keeping the two costly stages, parsing
 * and layout, between paints. Changing the text drops both results, while size and alignment
 * changes are noticed later, when LayoutFor compares its key. Layout() and Paint() share that
 * path, so whichever comes first fills the caches.
 */
#include "platform/widgets/Label.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/text/TextPainter.h"
#include "platform/text/TextSystem.h"
#include "platform/text/Utf.h"

namespace engine {

void Label::SetText(std::string_view utf8) {
    SetText(ToUtf16(utf8));
}

void Label::SetText(std::u16string_view newText) {
    if (text == newText) {
        return;
    }
    text = newText;
    // The layout key does not hold the text, so a stale layout would still match unless it is
    // dropped here.
    parsed.reset();
    layout.reset();
    MarkDirty();
}

std::string Label::Text() const {
    return ToUtf8(text);
}

void Label::SetFontSize(int pixelSize) {
    // Clamping before the comparison means repeating an out-of-range size does not mark the label
    // dirty again.
    pixelSize = std::clamp(pixelSize, TextSystem::kMinPixelSize, TextSystem::kMaxPixelSize);
    if (fontSize != pixelSize) {
        fontSize = pixelSize;
        MarkDirty();
    }
}

void Label::SetColor(Color newColor) {
    if (!(color == newColor)) {
        color = newColor;
        MarkDirty();
    }
}

void Label::SetAlignment(HorizontalAlign newHorizontal, VerticalAlign newVertical) {
    if (horizontal != newHorizontal || vertical != newVertical) {
        horizontal = newHorizontal;
        vertical = newVertical;
        MarkDirty();
    }
}

void Label::SetShadow(bool on) {
    if (shadow != on) {
        shadow = on;
        MarkDirty();
    }
}

const TextLayout* Label::Layout() const {
    return LayoutFor(CanvasRect());
}

const TextLayout* Label::LayoutFor(const Rect& rect) const {
    TextSystem* system = TreeTextSystem();
    if (system == nullptr) {
        if (!reportedNoTextSystem) {
            reportedNoTextSystem = true;
            if (Log* treeLog = TreeLog()) {
                treeLog->Error("文字を表示できません (テキストシステムがありません): ラベル \"" +
                               Name() + "\"");
            }
        }
        return nullptr;
    }
    Font* font = system->FontAt(fontSize);
    if (font == nullptr) {
        return nullptr;
    }
    // Only the rectangle's size is in the key, so a label that merely moves keeps its layout.
    // Colour and shadow are handed over at drawing time and need no new layout either.
    const LayoutKey key{fontSize, rect.w, rect.h, horizontal, vertical};
    if (layout && layoutKey == key) {
        return &*layout;
    }
    if (!parsed) {
        parsed = ParseRichText(text);
    }
    layout = LayOutText(*parsed, *font, {rect.w, rect.h, horizontal, vertical});
    layoutKey = key;
    return &*layout;
}

void Label::Paint(Painter& painter, const Rect& rect, float alpha) const {
    if (text.empty()) {
        return;
    }
    const TextLayout* laidOut = LayoutFor(rect);
    if (laidOut == nullptr) {
        return;
    }
    // A non-null layout proves that the text system and the font were both found.
    Font* font = TreeTextSystem()->FontAt(fontSize);
    DrawText(painter, *font, *laidOut, {rect.x, rect.y}, {color, shadow}, alpha);
}

}  // namespace engine

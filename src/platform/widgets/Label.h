#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/widgets/Widget.h"

namespace engine {

// A text label: rich text (colour tags, line breaks) in the Japanese font,
// wrapped to the label's width with the strict Japanese line-breaking rule,
// aligned in its rectangle.
//
// The layout is kept until the text, the font size, the alignment or the
// rectangle's size changes, and glyphs are rendered once per font size for
// all labels, so setting the text at every typing step costs one layout.
// Draws with the tree's text system; without one it draws nothing and logs
// that once.
class Label : public Cloneable<Label> {
public:
    static constexpr int kDefaultFontSize = 40;

    using Cloneable<Label>::Cloneable;

    void SetText(std::string_view utf8);
    void SetText(std::u16string_view text);
    std::string Text() const;
    const std::u16string& TextUtf16() const { return text; }

    // In canvas pixels.
    void SetFontSize(int pixelSize);
    int FontSize() const { return fontSize; }

    // The colour of text no tag covers; its alpha applies to all the text.
    void SetColor(Color newColor);
    Color GetColor() const { return color; }

    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
    HorizontalAlign Horizontal() const { return horizontal; }
    VerticalAlign Vertical() const { return vertical; }

    void SetShadow(bool on);
    bool HasShadow() const { return shadow; }

    // The text laid out in the label's rectangle (positions relative to its
    // top-left corner); null without a text system or a font.
    const TextLayout* Layout() const;

    void Paint(Painter& painter, const Rect& rect, float alpha) const override;

private:
    struct LayoutKey {
        int fontSize;
        float width;
        float height;
        HorizontalAlign horizontal;
        VerticalAlign vertical;

        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };

    const TextLayout* LayoutFor(const Rect& rect) const;

    std::u16string text;
    int fontSize = kDefaultFontSize;
    Color color = Color::White();
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool shadow = false;

    // Caches, rebuilt on demand from the fields above.
    mutable std::optional<std::vector<RichChar>> parsed;
    mutable std::optional<TextLayout> layout;
    mutable LayoutKey layoutKey{};
    mutable bool reportedNoTextSystem = false;
};

}  // namespace engine

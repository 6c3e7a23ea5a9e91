#pragma once

#include "platform/widgets/Widget.h"

namespace engine {

// A plain rectangle, optionally rounded and outlined. Panels catch the
// pointer by default, so a shown panel shields what lies under it.
class Panel : public Cloneable<Panel> {
public:
    explicit Panel(std::string name = {});

    void SetColor(Color fill);
    Color GetColor() const { return fill; }
    void SetBorder(Color color, float thickness);
    void SetCornerRadius(float radius);
    float CornerRadius() const { return cornerRadius; }
    // A colour multiplied into the fill and the border, the way a tint
    // colours a picture: white with alpha 0.5 draws the panel as set, at half
    // its opacity. Children are not tinted.
    void SetTint(Color color);
    Color Tint() const { return tint; }

    void Paint(Painter& painter, const Rect& rect, float alpha) const override;

protected:
    // Draws the panel with its colours darkened by `shade` (1 = as set).
    void PaintShaded(Painter& painter, const Rect& rect, float alpha, float shade) const;

private:
    Color fill = Color::Clear();
    Color border = Color::Clear();
    float borderThickness = 0.0f;
    float cornerRadius = 0.0f;
    Color tint = Color::White();
};

}  // namespace engine

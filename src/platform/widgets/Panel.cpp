/*
 * Keeps a panel's colours and shape and draws them in one call. Paint is PaintShaded at full
 * brightness, so both apply the tint alike.
 */
#include "platform/widgets/Panel.h"

#include "platform/render/Painter.h"

namespace engine {

Panel::Panel(std::string widgetName) : Cloneable(std::move(widgetName)) {
    SetCatchesPointer(true);
}

void Panel::SetColor(Color color) {
    fill = color;
    MarkDirty();
}

void Panel::SetBorder(Color color, float thickness) {
    border = color;
    borderThickness = thickness;
    MarkDirty();
}

void Panel::SetCornerRadius(float radius) {
    cornerRadius = radius;
    MarkDirty();
}

void Panel::SetTint(Color color) {
    tint = color;
    MarkDirty();
}

void Panel::Paint(Painter& painter, const Rect& rect, float alpha) const {
    PaintShaded(painter, rect, alpha, 1.0f);
}

void Panel::PaintShaded(Painter& painter, const Rect& rect, float alpha, float shade) const {
    // Shade scales the colour channels but not the alpha, so a darkened panel stays as opaque as
    // before. A fill red of 1 with tint red 0.5 and shade 0.8 comes out as 0.4.
    const float r = shade * tint.r;
    const float g = shade * tint.g;
    const float b = shade * tint.b;
    const float a = alpha * tint.a;
    const Color inner{fill.r * r, fill.g * g, fill.b * b, fill.a * a};
    const Color outer{border.r * r, border.g * g, border.b * b, border.a * a};
    painter.DrawRoundedPanel(rect, cornerRadius, inner, outer, borderThickness);
}

}  // namespace engine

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

void Panel::Paint(Painter& painter, const Rect& rect, float alpha) const {
    PaintShaded(painter, rect, alpha, 1.0f);
}

void Panel::PaintShaded(Painter& painter, const Rect& rect, float alpha, float shade) const {
    const Color inner{fill.r * shade, fill.g * shade, fill.b * shade, fill.a * alpha};
    const Color outer{border.r * shade, border.g * shade, border.b * shade, border.a * alpha};
    painter.DrawRoundedPanel(rect, cornerRadius, inner, outer, borderThickness);
}

}  // namespace engine

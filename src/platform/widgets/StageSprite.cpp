/*
 * Fits one picture into its widget and stands it on the bottom edge. The setters store a value and
 * mark the tree dirty only when it differs from the current one, and Paint later reads that state
 * without changing it.
 */
#include "platform/widgets/StageSprite.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Painter.h"
#include "platform/render/Texture.h"

namespace engine {

StageSprite::StageSprite(std::string widgetName) : Cloneable(std::move(widgetName)) {}

void StageSprite::SetPicture(std::shared_ptr<const Texture> texture) {
    if (picture != texture) {
        picture = std::move(texture);
        MarkDirty();
    }
}

void StageSprite::SetColor(Color tint) {
    if (!(color == tint)) {
        color = tint;
        MarkDirty();
    }
}

void StageSprite::SetLocalScale(Vec2 scale) {
    if (!(localScale == scale)) {
        localScale = scale;
        MarkDirty();
    }
}

void StageSprite::Paint(Painter& painter, const Rect& rect, float alpha) const {
    // A zero width or height would divide by zero below.
    if (picture == nullptr || picture->Width() == 0 || picture->Height() == 0) {
        return;
    }
    // The smaller ratio keeps the whole picture inside at local scale 1: 400x800 in a 600x400
    // rectangle gives min(1.5, 0.5) = 0.5, so 200x400.
    const float fit = std::min(rect.w / static_cast<float>(picture->Width()),
                               rect.h / static_cast<float>(picture->Height()));
    const float w = static_cast<float>(picture->Width()) * fit * std::fabs(localScale.x);
    const float h = static_cast<float>(picture->Height()) * fit * std::fabs(localScale.y);
    const Rect target{rect.x + (rect.w - w) / 2.0f, rect.y + rect.h - h, w, h};
    Color tint = color;
    tint.a *= alpha;
    painter.DrawTexture(*picture, target, tint, localScale.x < 0.0f);
}

}  // namespace engine

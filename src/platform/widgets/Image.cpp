/*
 * Draws a tinted picture, or a plain filled rectangle when there is none. A picture is either set
 * directly or left as a pending source, which Picture() resolves on first use; painting and
 * measuring both go through Picture(), so either can trigger the load.
 */
#include "platform/widgets/Image.h"

#include <algorithm>

#include "platform/render/Painter.h"
#include "platform/render/Texture.h"

namespace engine {

Image::Image(std::string widgetName) : Cloneable(std::move(widgetName)) {}

void Image::SetPicture(std::shared_ptr<const Texture> texture) {
    // Drops any pending source, which would otherwise replace this picture at the next Picture()
    // call.
    onDemand = {};
    if (picture != texture) {
        picture = std::move(texture);
        MarkDirty();
    }
}

void Image::SetPictureOnDemand(SpriteList source) {
    picture.reset();
    onDemand = std::move(source);
    MarkDirty();
}

const std::shared_ptr<const Texture>& Image::Picture() const {
    if (!onDemand.empty()) {
        picture = onDemand.front();
        // Emptying the source makes this happen once, even if the result was null.
        onDemand = {};
    }
    return picture;
}

void Image::SetColor(Color tint) {
    if (!(color == tint)) {
        color = tint;
        MarkDirty();
    }
}

void Image::SetAlpha(float alpha) {
    Color tint = color;
    tint.a = alpha;
    SetColor(tint);
}

void Image::SetFlipX(bool flip) {
    if (flipX != flip) {
        flipX = flip;
        MarkDirty();
    }
}

void Image::SetPreserveAspect(bool preserve) {
    preserveAspect = preserve;
    MarkDirty();
}

Rect Image::PictureRect(const Rect& rect) const {
    const std::shared_ptr<const Texture>& texture = Picture();
    // A side of zero would divide by zero below.
    if (!preserveAspect || texture == nullptr || texture->Width() == 0 || texture->Height() == 0) {
        return rect;
    }
    // The tighter side decides: a 200x100 picture in a 100x100 rectangle gets scale 0.5, so it is
    // drawn 100x50, 25 down from the top.
    const float scale = std::min(rect.w / static_cast<float>(texture->Width()),
                                 rect.h / static_cast<float>(texture->Height()));
    const float w = static_cast<float>(texture->Width()) * scale;
    const float h = static_cast<float>(texture->Height()) * scale;
    return {rect.x + (rect.w - w) / 2.0f, rect.y + (rect.h - h) / 2.0f, w, h};
}

void Image::Paint(Painter& painter, const Rect& rect, float alpha) const {
    Color tint = color;
    tint.a *= alpha;
    const std::shared_ptr<const Texture>& texture = Picture();
    if (texture == nullptr) {
        painter.FillRect(rect, tint);
        return;
    }
    painter.DrawTexture(*texture, PictureRect(rect), tint, flipX);
}

}  // namespace engine

#pragma once

#include <memory>

#include "platform/resources/SpriteCache.h"
#include "platform/widgets/Widget.h"

namespace engine {

class Texture;

// A picture stretched over the widget's rectangle and multiplied by a
// colour; with no picture it is a plain rectangle of that colour (the fade
// overlays are such images). Images do not catch the pointer unless asked.
class Image : public Cloneable<Image> {
public:
    explicit Image(std::string name = {});

    void SetPicture(std::shared_ptr<const Texture> texture);
    // The first picture of `source`, decoded when the image is first drawn
    // or asked for its picture rather than now: for large pictures a scene
    // may never show (the floor plans of the school map).
    void SetPictureOnDemand(SpriteList source);
    const std::shared_ptr<const Texture>& Picture() const;
    void SetColor(Color tint);
    Color GetColor() const { return color; }
    void SetAlpha(float alpha);
    void SetFlipX(bool flip);
    bool FlipX() const { return flipX; }
    // Keeps the picture's proportions inside the rectangle, centred.
    void SetPreserveAspect(bool preserve);

    void Paint(Painter& painter, const Rect& rect, float alpha) const override;

protected:
    // Where the picture lands inside `rect`.
    Rect PictureRect(const Rect& rect) const;

private:
    // Loaded on demand, when a paint or a caller first needs the picture.
    mutable std::shared_ptr<const Texture> picture;
    mutable SpriteList onDemand;
    Color color = Color::White();
    bool flipX = false;
    bool preserveAspect = false;
};

// An image whose picture is a decoded texture rather than a game resource
// (a save slot's screenshot).
class RawImage : public Cloneable<RawImage, Image> {
public:
    using Cloneable::Cloneable;
    void SetTexture(std::shared_ptr<const Texture> texture) { SetPicture(std::move(texture)); }
};

// Colours an image a scene may lack (a fade overlay); without one, does nothing.
inline void TintIfPresent(Image* image, Color color) {
    if (image != nullptr) {
        image->SetColor(color);
    }
}

}  // namespace engine

#pragma once

#include <memory>

#include "platform/widgets/Widget.h"

namespace engine {

class Texture;

// A picture standing on the stage (a portrait, a background): drawn at its
// own proportions, fitted to the widget's rectangle and standing on its
// bottom edge, scaled by the local scale; a negative x scale mirrors it. With
// no picture nothing is drawn.
class StageSprite : public Cloneable<StageSprite> {
public:
    explicit StageSprite(std::string name = {});

    void SetPicture(std::shared_ptr<const Texture> texture);
    const std::shared_ptr<const Texture>& Picture() const { return picture; }
    void SetColor(Color tint);
    Color GetColor() const { return color; }
    void SetLocalScale(Vec2 scale);
    Vec2 LocalScale() const { return localScale; }

    void Paint(Painter& painter, const Rect& rect, float alpha) const override;

private:
    std::shared_ptr<const Texture> picture;
    Color color = Color::White();
    Vec2 localScale{1.0f, 1.0f};
};

}  // namespace engine

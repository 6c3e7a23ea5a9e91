#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/widgets/Panel.h"

namespace engine {

class Texture;

// A panel that runs its click handlers when it is pressed and released with
// the pointer still over it. A disabled button looks faded and runs nothing.
// While pressed it looks darker. It may show a picture instead of its colour.
class Button : public Cloneable<Button, Panel> {
public:
    using Handler = std::function<void()>;

    explicit Button(std::string name = {});

    // Replaces every handler with this one.
    void SetOnClick(Handler handler);
    void AddOnClick(Handler handler);
    void RemoveAllOnClick();

    void SetEnabled(bool enable);
    bool IsEnabled() const { return enabled; }
    bool IsPressed() const { return pressed; }

    void SetPicture(std::shared_ptr<const Texture> texture);

    // Runs the click handlers, as a click would; nothing when disabled or
    // hidden.
    void Press();

    bool CanTakeFocus() const override { return enabled && Widget::CanTakeFocus(); }
    bool OnFocusPress() override;

    void Paint(Painter& painter, const Rect& rect, float alpha) const override;
    void OnPointerDown(Vec2 point) override;
    void OnPointerUp(Vec2 point, bool inside) override;

private:
    std::vector<Handler> handlers;
    std::shared_ptr<const Texture> picture;
    bool enabled = true;
    bool pressed = false;
};

}  // namespace engine

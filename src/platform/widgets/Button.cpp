/*
 * Turns pointer clicks, focus presses and direct calls into runs of the click handlers, all
 * through one method that refuses while the button is disabled or hidden. The pointer takes two
 * steps: a press on an enabled button sets a mark, and a release inside runs the handlers only if
 * it finds that mark. The same mark and the enabled flag decide the shade and the fading when
 * painting.
 */
#include "platform/widgets/Button.h"

#include "platform/render/Painter.h"
#include "platform/render/Texture.h"

namespace engine {

namespace {

constexpr float kPressedShade = 0.75f;
constexpr float kDisabledAlpha = 0.45f;

}  // namespace

Button::Button(std::string widgetName) : Cloneable(std::move(widgetName)) {
    SetFocusable(true);
}

void Button::SetOnClick(Handler handler) {
    handlers.clear();
    handlers.push_back(std::move(handler));
}

void Button::AddOnClick(Handler handler) {
    handlers.push_back(std::move(handler));
}

void Button::RemoveAllOnClick() {
    handlers.clear();
}

void Button::SetEnabled(bool enable) {
    if (enabled != enable) {
        enabled = enable;
        // Disabling drops a press in progress, so its release runs nothing, even if the button is
        // enabled again in between.
        pressed = pressed && enable;
        MarkDirty();
    }
}

void Button::SetPicture(std::shared_ptr<const Texture> texture) {
    picture = std::move(texture);
    MarkDirty();
}

void Button::Paint(Painter& painter, const Rect& rect, float alpha) const {
    const float visible = enabled ? alpha : alpha * kDisabledAlpha;
    const float shade = pressed ? kPressedShade : 1.0f;
    if (picture != nullptr) {
        painter.DrawTexture(*picture, rect, {shade, shade, shade, visible});
        return;
    }
    PaintShaded(painter, rect, visible, shade);
}

void Button::OnPointerDown(Vec2) {
    if (enabled) {
        pressed = true;
        MarkDirty();
    }
}

void Button::OnPointerUp(Vec2, bool inside) {
    const bool wasPressed = pressed;
    // Cleared before the handlers run, so a handler that asks finds the button released.
    pressed = false;
    MarkDirty();
    if (wasPressed && inside) {
        Press();
    }
}

bool Button::OnFocusPress() {
    Press();
    // Reports the press as taken even when Press ran nothing.
    return true;
}

void Button::Press() {
    if (!enabled || !IsShownInTree()) {
        return;
    }
    // A handler may replace the handlers (or destroy the button at the end
    // of the frame): run from a copy.
    const std::vector<Handler> toRun = handlers;
    for (const Handler& handler : toRun) {
        handler();
    }
}

}  // namespace engine

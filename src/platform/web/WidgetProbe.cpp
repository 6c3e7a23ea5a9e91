/*
 * Keeps a function that yields the current widget tree and, when the page asks for a name, looks
 * the widget up there and hands back its rectangle as four floats.
 */
#include "platform/web/WidgetProbe.h"

#include <emscripten.h>

#include <array>
#include <utility>

#include "platform/widgets/Widget.h"

namespace engine {

namespace {

std::function<Widget*()>& SceneRoot() {
    static std::function<Widget*()> root;
    return root;
}

}  // namespace

void ExposeWidgets(std::function<Widget*()> root) {
    SceneRoot() = std::move(root);
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE const float* yonkai_widget_rect(const char* name) {
    // Static, so the returned pointer outlives the call; the next successful call overwrites the
    // numbers.
    static std::array<float, 4> rect{};
    engine::Widget* root = engine::SceneRoot() ? engine::SceneRoot()() : nullptr;
    engine::Widget* widget = root != nullptr ? root->FindDescendant(name, true) : nullptr;
    if (widget == nullptr) {
        return nullptr;
    }
    const engine::Rect at = widget->CanvasRect();
    rect = {at.x, at.y, at.w, at.h};
    return rect.data();
}

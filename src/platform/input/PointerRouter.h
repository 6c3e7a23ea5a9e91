#pragma once

#include <vector>

#include "platform/core/Geometry.h"
#include "platform/input/Input.h"

namespace engine {

class Widget;

// Hands one frame's pointer events to a widget tree: a press goes to the
// front-most widget that catches the pointer there; its release goes to the
// same widget, which counts it as a click when the pointer is still over it
// and no drag began. Moving the pointer far enough while pressed turns the
// press into a drag, offered to the pressed widget and then its ancestors.
class PointerRouter {
public:
    void Route(Widget& root, const std::vector<InputEvent>& events);

    // Forgets the pressed widget when it, or an ancestor, is about to be
    // removed at the end of the frame.
    void ForgetDestroyed();

private:
    void Press(Widget& root, Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Wheel(Widget& root, float dy);

    Widget* pressed = nullptr;
    Vec2 pressPoint;
    Vec2 lastPoint;
    Vec2 hover;  // where the pointer was last seen, pressed or not
    bool dragging = false;
};

}  // namespace engine

/*
 * Follows one press at a time through a widget tree. Press finds the widget and remembers it, Move
 * may turn the press into a drag, and Release reports the end to the same widget even if the
 * pointer has left it. The remembered widget is a raw pointer, so ForgetDestroyed has to run after
 * widgets are marked for destruction and before they are deleted.
 */
#include "platform/input/PointerRouter.h"

#include <cmath>

#include "platform/widgets/Widget.h"

namespace engine {

namespace {

// Canvas pixels the pointer must travel before a press becomes a drag; below
// it a shaky tap still counts as a click.
constexpr float kDragThreshold = 12.0f;

// A widget goes when an ancestor does, so the whole parent chain is checked. Null gives false.
bool InDestroyedSubtree(const Widget* widget) {
    for (const Widget* w = widget; w != nullptr; w = w->Parent()) {
        if (w->IsDestroyPending()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void PointerRouter::Route(Widget& root, const std::vector<InputEvent>& events) {
    for (const InputEvent& event : events) {
        switch (event.type) {
            case InputEvent::Type::PointerDown:
                Press(root, event.position);
                break;
            case InputEvent::Type::PointerMove:
                Move(event.position);
                break;
            case InputEvent::Type::PointerUp:
                Release(event.position);
                break;
            case InputEvent::Type::Wheel:
                Wheel(root, event.wheel);
                break;
            case InputEvent::Type::KeyDown:
            case InputEvent::Type::KeyUp:
            case InputEvent::Type::SecondaryClick:
                break;
        }
    }
}

void PointerRouter::Press(Widget& root, Vec2 point) {
    hover = point;
    pressed = root.HitTest(point);
    pressPoint = point;
    lastPoint = point;
    dragging = false;
    if (pressed != nullptr) {
        pressed->OnPointerDown(point);
    }
}

void PointerRouter::Move(Vec2 point) {
    hover = point;
    if (pressed == nullptr) {
        return;
    }
    if (!dragging) {
        // Measured from where the press began, not from the last move, so slow movement adds up:
        // moves to 5, 10 and 15 pixels start the drag at the third.
        const float distance = std::hypot(point.x - pressPoint.x, point.y - pressPoint.y);
        if (distance < kDragThreshold) {
            return;
        }
        dragging = true;
    }
    // lastPoint stays at the press point until the drag starts, so the first delta covers the
    // whole distance, 15 in that example, and nothing is lost to the threshold.
    const Vec2 delta{point.x - lastPoint.x, point.y - lastPoint.y};
    lastPoint = point;
    for (Widget* w = pressed; w != nullptr; w = w->Parent()) {
        if (w->OnDrag(point, delta)) {
            break;
        }
    }
}

void PointerRouter::Release(Vec2 point) {
    hover = point;
    if (pressed == nullptr) {
        return;
    }
    Widget* target = pressed;
    // Cleared before the widget is told, so the router no longer holds a press while OnPointerUp
    // runs.
    pressed = nullptr;
    const bool inside =
        !dragging && target->IsShownInTree() && target->CanvasRect().Contains(point);
    target->OnPointerUp(point, inside);
}

void PointerRouter::Wheel(Widget& root, float dy) {
    // A wheel event carries no position of its own, so the last one seen from a pointer event
    // decides which widget is asked first.
    for (Widget* w = root.HitTest(hover); w != nullptr; w = w->Parent()) {
        if (w->OnWheel(dy)) {
            break;
        }
    }
}

void PointerRouter::ForgetDestroyed() {
    if (InDestroyedSubtree(pressed)) {
        pressed = nullptr;
    }
}

}  // namespace engine

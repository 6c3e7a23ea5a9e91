/*
 * Holds a finger's press back until it is clear what the finger means. Down enters Waiting, from
 * which Move leads to Dragging, Tick to LongPressed, and Up to a tap; Up ends each gesture. Tick
 * has to be called regularly, since a still finger brings no events.
 */
#include "platform/input/TouchGestures.h"

#include <cmath>

#include "platform/input/Input.h"

namespace engine {

void TouchGestures::Down(Vec2 position, double now, Input& input) {
    if (state != State::Up) {
        return;
    }
    state = State::Waiting;
    landed = position;
    landedAt = now;
    // Moves the pointer there without pressing, since the gesture may yet become a long press.
    input.Push({InputEvent::Type::PointerMove, position});
}

void TouchGestures::Move(Vec2 position, Input& input) {
    switch (state) {
        case State::Waiting:
            if (std::hypot(position.x - landed.x, position.y - landed.y) <= kDragDistance) {
                return;
            }
            state = State::Dragging;
            // The press goes where the finger landed, so the widget touched first gets the drag,
            // not the one the finger has reached.
            input.Push({InputEvent::Type::PointerDown, landed});
            input.Push({InputEvent::Type::PointerMove, position});
            return;
        case State::Dragging:
            input.Push({InputEvent::Type::PointerMove, position});
            return;
        case State::Up:
        case State::LongPressed:
            return;
    }
}

void TouchGestures::Up(Vec2 position, Input& input) {
    switch (state) {
        case State::Waiting:
            input.Push({InputEvent::Type::PointerDown, landed});
            input.Push({InputEvent::Type::PointerUp, position});
            break;
        case State::Dragging:
            input.Push({InputEvent::Type::PointerUp, position});
            break;
        case State::Up:
        case State::LongPressed:
            break;
    }
    state = State::Up;
}

void TouchGestures::Tick(double now, Input& input) {
    // Leaving Waiting makes this fire once per touch: a finger landed at 10.0 gives its click at
    // the first Tick from 10.5 on.
    if (state == State::Waiting && now - landedAt >= kLongPressSeconds) {
        state = State::LongPressed;
        input.Push({InputEvent::Type::SecondaryClick, landed});
    }
}

}  // namespace engine

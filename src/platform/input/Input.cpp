/*
 * Folds the events pushed since the last frame, in order, into the state that is read during this
 * one. The per-frame flags and the wheel sum start over at each BeginFrame, while the pointer
 * position, the pointer's held state and the held keys carry on until an event changes them.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    // After the swap the queue holds last frame's events, so it must be cleared; both vectors keep
    // their storage.
    frameEvents.swap(queue);
    queue.clear();
    wentDown = false;
    secondaryClicked = false;
    anyKeyPressed = false;
    wheelDelta = 0.0f;
    pressed.fill(false);
    for (const InputEvent& event : frameEvents) {
        switch (event.type) {
            case InputEvent::Type::PointerDown:
                pointer = event.position;
                pointerHeld = true;
                wentDown = true;
                break;
            case InputEvent::Type::PointerUp:
                pointer = event.position;
                pointerHeld = false;
                break;
            case InputEvent::Type::PointerMove:
                pointer = event.position;
                break;
            case InputEvent::Type::Wheel:
                wheelDelta += event.wheel;
                break;
            case InputEvent::Type::SecondaryClick:
                pointer = event.position;
                secondaryClicked = true;
                break;
            case InputEvent::Type::KeyDown:
                anyKeyPressed = true;
                pressed[Index(event.key)] = true;
                held[Index(event.key)] = true;
                break;
            // The press flag stays set: a key pressed and released within one frame still counts
            // as pressed, though no longer held.
            case InputEvent::Type::KeyUp:
                held[Index(event.key)] = false;
                break;
        }
    }
}

bool Input::AnyKeyHeld() const {
    return std::find(held.begin(), held.end(), true) != held.end();
}

}  // namespace engine

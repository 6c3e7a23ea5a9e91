/*
 * Turns one SDL mouse or keyboard event into at most one InputEvent and pushes it to the input.
 * Buttons and motion carry a position, the wheel an amount, and keys go through KeyFromSdl first,
 * so unmapped keys push nothing.
 */
#include "platform/window/SdlInput.h"

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/window/KeyMap.h"

namespace engine {

void PushMouseOrKey(const SDL_Event& event, Input& input, bool withTouchMice) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL marks the mouse events it makes from touches with this id; a host that handles
            // fingers itself would otherwise get each touch twice.
            if (!withTouchMice && event.button.which == SDL_TOUCH_MOUSEID) {
                return;
            }
            const Vec2 at{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.Push({event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown
                                                              : InputEvent::Type::PointerUp,
                            at});
            } else if (event.button.button == SDL_BUTTON_RIGHT && event.type == SDL_MOUSEBUTTONUP) {
                // The right button's press pushes nothing, so one click gives one event.
                input.Push({InputEvent::Type::SecondaryClick, at});
            }
            return;
        }
        case SDL_MOUSEMOTION:
            if (withTouchMice || event.motion.which != SDL_TOUCH_MOUSEID) {
                input.Push(
                    {InputEvent::Type::PointerMove,
                     {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}});
            }
            return;
        case SDL_MOUSEWHEEL:
            // preciseY keeps the fractions of a step that smooth wheels and touchpads report.
            input.Push({InputEvent::Type::Wheel, {}, event.wheel.preciseY});
            return;
        case SDL_KEYDOWN:
            // SDL sets `repeat` on the key-downs of a held key, so one press gives one KeyDown.
            if (const auto key = KeyFromSdl(event.key.keysym.sym); key && event.key.repeat == 0) {
                input.Push({InputEvent::Type::KeyDown, {}, 0.0f, *key});
            }
            return;
        case SDL_KEYUP:
            if (const auto key = KeyFromSdl(event.key.keysym.sym)) {
                input.Push({InputEvent::Type::KeyUp, {}, 0.0f, *key});
            }
            return;
        default:
            return;
    }
}

}  // namespace engine

/*
 * Translates SDL's key and controller button codes into the game's own enums. Both functions are
 * plain lookups without state, and an empty result means the game has no use for that code, so
 * callers must test it before reading the value.
 */
#include "platform/window/KeyMap.h"

namespace engine {

std::optional<Key> KeyFromSdl(SDL_Keycode code) {
    // SDL's letter codes are consecutive, so the distance from SDLK_a carries over: SDLK_c is 2
    // past it and becomes Key::A + 2. This needs the letters in Key to stay consecutive and in
    // order.
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    }
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        // The keypad's Enter counts as Return.
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_LCTRL:
        // Left and right modifiers share one key, so callers cannot tell the sides apart.
        case SDLK_RCTRL:
            return Key::Ctrl;
        case SDLK_LALT:
        case SDLK_RALT:
            return Key::Alt;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        case SDLK_F5:
            return Key::F5;
        case SDLK_F9:
            return Key::F9;
        case SDLK_F11:
            return Key::F11;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return Key::Menu;
        default:
            return std::nullopt;
    }
}

std::optional<PadButton> PadButtonFromSdl(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::Right;
        // Shoulder buttons, stick clicks and the guide button end here.
        default:
            return std::nullopt;
    }
}

}  // namespace engine

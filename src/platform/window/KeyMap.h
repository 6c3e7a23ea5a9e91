#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include <optional>

#include "platform/input/Gamepad.h"
#include "platform/input/Key.h"

namespace engine {

// The game's key for an SDL key, when it has one.
std::optional<Key> KeyFromSdl(SDL_Keycode code);

// The game's controller button for an SDL game controller button, when it
// has one.
std::optional<PadButton> PadButtonFromSdl(SDL_GameControllerButton button);

}  // namespace engine

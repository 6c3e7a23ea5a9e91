#pragma once

#include <SDL_keycode.h>

#include <optional>

#include "platform/input/Key.h"

namespace engine {

// The game's key for an SDL key, when it has one.
std::optional<Key> KeyFromSdl(SDL_Keycode code);

}  // namespace engine

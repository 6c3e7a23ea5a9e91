/*
 * Translates keys to lower-case names and back through one table indexed by the enum's value.
 * Matching is exact, so "Space" finds nothing.
 */
#include "platform/input/Key.h"

#include <array>

namespace engine {

namespace {

// The order must follow Key. A new key without a name here still compiles, and leaves an empty
// name at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kNames = {
    "space",  "return",   "escape", "tab", "backspace", "up", "down", "left", "right",
    "pageup", "pagedown", "ctrl",   "alt", "shift",     "f5", "f9",   "f11",  "menu",
    "a",      "b",        "c",      "d",   "e",         "f",  "g",    "h",    "i",
    "j",      "k",        "l",      "m",   "n",         "o",  "p",    "q",    "r",
    "s",      "t",        "u",      "v",   "w",         "x",  "y",    "z",
};

}  // namespace

std::string_view KeyName(Key key) {
    const auto index = static_cast<std::size_t>(key);
    return index < kNames.size() ? kNames[index] : std::string_view("?");
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<Key>(i);
        }
    }
    // An alias for input only: KeyName gives "return" for the same key.
    if (name == "enter") {
        return Key::Return;
    }
    return std::nullopt;
}

}  // namespace engine

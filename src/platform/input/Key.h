#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the game reacts to. Names are what scripted input uses ("space",
// "return", "a", "f11", ...).
enum class Key {
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Ctrl,
    Alt,
    Shift,
    F5,
    F9,
    F11,
    Menu,  // the menu key, and a game controller's Start
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Count,
};

std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine

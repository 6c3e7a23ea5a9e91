#pragma once

#include <optional>
#include <string_view>

#include "platform/input/Key.h"

namespace engine {

class Input;

// A game controller's buttons, by where they sit on the pad (A at the bottom
// of the four face buttons, as SDL lays every controller out).
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    Up,
    Down,
    Left,
    Right,
    Count,
};

// Names for scripted input: "a", "b", "x", "y", "back", "start", "up",
// "down", "left", "right".
std::optional<PadButton> PadButtonFromName(std::string_view name);

// The key a controller button stands for, so that the pad plays the game
// exactly as the keyboard does: the d-pad is the arrows, A presses (Enter),
// B goes back (Escape), Start opens the menu and Y the map (M). X and Back
// stand for nothing.
std::optional<Key> KeyForPadButton(PadButton button);

// A button going down or up, as the key it stands for.
void PushPadButton(Input& input, PadButton button, bool down);

// The left stick as arrow keys. An axis pushed past the press threshold holds
// its arrow down; it is let go once the axis comes back under the lower
// release threshold, so a stick resting near the threshold does not flutter.
class StickArrows {
public:
    enum class Axis { X, Y };

    // `value` from -1 (left, up) to 1 (right, down).
    void Move(Axis axis, float value, Input& input);

private:
    std::optional<Key> held[2];
};

}  // namespace engine

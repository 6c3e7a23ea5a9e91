/*
 * Turns controller input into key events pushed to Input. Buttons pass through a fixed
 * button-to-key switch and keep no state, while stick axes pass through StickArrows, which
 * remembers the arrow each axis holds and pushes events only when that changes. Both paths end in
 * PushKey, and the events take effect at the next Input::BeginFrame.
 */
#include "platform/input/Gamepad.h"

#include <array>
#include <cmath>

#include "platform/input/Input.h"

namespace engine {

namespace {

// Indexed by PadButton's value, so the order must follow the enum: "back" at index 4 is
// PadButton::Back.
constexpr std::array<std::string_view, static_cast<std::size_t>(PadButton::Count)> kNames = {
    "a", "b", "x", "y", "back", "start", "up", "down", "left", "right",
};

// Between the two thresholds an axis keeps its state: at 0.45 a held arrow stays held and a
// released one stays released.
constexpr float kPressAt = 0.6f;
constexpr float kReleaseUnder = 0.3f;

void PushKey(Input& input, Key key, bool down) {
    input.Push({down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, {}, 0.0f, key});
}

}  // namespace

std::optional<PadButton> PadButtonFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<PadButton>(i);
        }
    }
    return std::nullopt;
}

std::optional<Key> KeyForPadButton(PadButton button) {
    switch (button) {
        case PadButton::A:
            return Key::Return;
        case PadButton::B:
            return Key::Escape;
        case PadButton::Y:
            return Key::M;
        case PadButton::Start:
            return Key::Menu;
        case PadButton::Up:
            return Key::Up;
        case PadButton::Down:
            return Key::Down;
        case PadButton::Left:
            return Key::Left;
        case PadButton::Right:
            return Key::Right;
        case PadButton::X:
        case PadButton::Back:
        case PadButton::Count:
            break;
    }
    return std::nullopt;
}

void PushPadButton(Input& input, PadButton button, bool down) {
    if (const auto key = KeyForPadButton(button)) {
        PushKey(input, *key, down);
    }
}

void StickArrows::Move(Axis axis, float value, Input& input) {
    const bool horizontal = axis == Axis::X;
    std::optional<Key>& current = held[horizontal ? 0 : 1];
    std::optional<Key> wanted = current;
    if (std::fabs(value) >= kPressAt) {
        wanted = value < 0.0f ? (horizontal ? Key::Left : Key::Up)
                              : (horizontal ? Key::Right : Key::Down);
    } else if (std::fabs(value) < kReleaseUnder) {
        wanted.reset();
    }
    if (wanted == current) {
        return;
    }
    // A stick flung from 0.8 to -0.8 on X changes arrows in one call: Right goes up here before
    // Left goes down, so the two are not held together.
    if (current) {
        PushKey(input, *current, false);
    }
    if (wanted) {
        PushKey(input, *wanted, true);
    }
    current = wanted;
}

}  // namespace engine

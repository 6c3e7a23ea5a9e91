#pragma once

#include <array>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/input/Key.h"

namespace engine {

struct InputEvent {
    // SecondaryClick is a right click (or a long press): a whole click, with no
    // press and release of its own, that widgets never see.
    enum class Type { PointerDown, PointerUp, PointerMove, Wheel, KeyDown, KeyUp, SecondaryClick };

    Type type;
    Vec2 position;       // canvas coordinates, for pointer events
    float wheel = 0.0f;  // positive: turned up (away from the player)
    Key key = Key::Space;
};

// What the player did, gathered once per frame. Mouse and touch both drive
// the one primary pointer. Platform hosts and scripted input push events;
// the loop hands them to the widget tree and components read the frame's
// state here.
class Input {
public:
    void Push(const InputEvent& event) { queue.push_back(event); }

    // Step 1 of the frame: the queued events become this frame's events and
    // the per-frame state is recomputed from them.
    void BeginFrame();
    const std::vector<InputEvent>& FrameEvents() const { return frameEvents; }

    Vec2 PointerPosition() const { return pointer; }
    bool PointerHeld() const { return pointerHeld; }
    // The primary pointer went down during this frame.
    bool PointerWentDown() const { return wentDown; }
    float WheelDelta() const { return wheelDelta; }
    bool SecondaryClicked() const { return secondaryClicked; }
    // Any key went down during this frame.
    bool AnyKeyPressed() const { return anyKeyPressed; }

    bool WasPressed(Key key) const { return pressed[Index(key)]; }
    // Takes a press out of this frame: the keyboard focus used it, so the
    // screen behind does not act on it too.
    void Consume(Key key) { pressed[Index(key)] = false; }
    bool IsHeld(Key key) const { return held[Index(key)]; }
    // Any key held down: what holds it may act every frame (a repeat).
    bool AnyKeyHeld() const;

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    std::vector<InputEvent> queue;
    std::vector<InputEvent> frameEvents;
    Vec2 pointer;
    bool pointerHeld = false;
    bool wentDown = false;
    bool secondaryClicked = false;
    bool anyKeyPressed = false;
    float wheelDelta = 0.0f;
    std::array<bool, static_cast<std::size_t>(Key::Count)> pressed{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> held{};
};

}  // namespace engine

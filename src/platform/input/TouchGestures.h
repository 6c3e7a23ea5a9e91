#pragma once

#include "platform/core/Geometry.h"

namespace engine {

class Input;

// Turns one finger on a touch screen into the game's pointer events, so that
// a long press is the right click a phone has no button for:
//
// - a finger lifted before the long-press time, having stayed near where it
//   landed, is a tap: a press where it landed and a release where it left,
//   given together when it is lifted;
// - a finger that moves farther than the drag distance presses where it
//   landed and from then on drags, live, like a held mouse button;
// - a finger held still for the long-press time is a secondary click where
//   it landed, and its lifting does nothing more.
//
// A second finger while one is down is ignored. Positions are in canvas
// coordinates, times in seconds of any steady clock.
class TouchGestures {
public:
    static constexpr double kLongPressSeconds = 0.5;
    static constexpr float kDragDistance = 24.0f;

    void Down(Vec2 position, double now, Input& input);
    void Move(Vec2 position, Input& input);
    void Up(Vec2 position, Input& input);
    // Called once a frame: gives the long press once its time has come.
    void Tick(double now, Input& input);

private:
    enum class State { Up, Waiting, Dragging, LongPressed };

    State state = State::Up;
    Vec2 landed;
    double landedAt = 0.0;
};

}  // namespace engine

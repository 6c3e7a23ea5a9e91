#pragma once

#include <cstdint>

namespace engine {

class Input;
class Widget;

// What the frame loop runs on: a window, or nothing at all (headless runs and
// tests). The host is asked for input at the start of a frame, to show the
// widget tree near its end, and to wait for the next frame.
class FrameHost {
public:
    virtual ~FrameHost() = default;

    // Step 1: push this frame's input events. Returns false when the player
    // asked to close the game.
    virtual bool PollEvents(Input& input, Widget& root, std::uint64_t frame) = 0;

    // Step 5: draw and present the tree when `changed` is set or the host
    // itself needs a redraw (an exposed or resized window). Returns whether
    // a frame was presented.
    virtual bool Present(const Widget& root, bool changed) = 0;

    // Step 6: wait until the next frame is due. `idleSeconds` is how long
    // the game has nothing to do unless input comes: a host with real time
    // may wait that long for input instead of running empty frames.
    virtual void Pace(bool presented, double idleSeconds) = 0;
};

}  // namespace engine

/*
 * Checks how the touches of one finger become mouse-like pointer events. Each case is a list of
 * timed steps that Play passes to a fresh gesture tracker, which queues its events in an Input.
 * Play then writes those events as short strings for comparison. The cases cover taps, drags, long
 * presses, a second finger and stray moves.
 */
#include "platform/input/TouchGestures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace {

using engine::InputEvent;
using engine::TouchGestures;

// One thing a finger does, at a time in seconds; a tick is a frame.
struct Step {
    enum Kind { Down, Move, Up, Tick } kind;
    float x = 0.0f;
    float y = 0.0f;
    // Play hands this time on for Down and Tick only; for Move and Up it has no effect. A long
    // press can therefore come due only at a Tick.
    double at = 0.0;
};

// The pointer events the steps give, as "down 100,100", "up …", "move …",
// "secondary …", in order.
std::vector<std::string> Play(const std::vector<Step>& steps) {
    // The tracker and the input are new for each call, so no finger or event is carried over from
    // one case to the next.
    TouchGestures gestures;
    engine::Input input;
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::Down:
                gestures.Down({step.x, step.y}, step.at, input);
                break;
            case Step::Move:
                gestures.Move({step.x, step.y}, input);
                break;
            case Step::Up:
                gestures.Up({step.x, step.y}, input);
                break;
            case Step::Tick:
                gestures.Tick(step.at, input);
                break;
        }
    }
    // The frame begins once, after all the steps, so the result shows the order of the events but
    // not the step that caused each.
    input.BeginFrame();
    std::vector<std::string> events;
    for (const InputEvent& event : input.FrameEvents()) {
        // A type that is not listed becomes "other", so an unexpected event makes the comparison
        // fail instead of being dropped.
        const char* name = event.type == InputEvent::Type::PointerDown      ? "down"
                           : event.type == InputEvent::Type::PointerUp      ? "up"
                           : event.type == InputEvent::Type::PointerMove    ? "move"
                           : event.type == InputEvent::Type::SecondaryClick ? "secondary"
                                                                            : "other";
        // The cast cuts off fractions, which changes nothing for the whole coordinates used in the
        // cases.
        events.push_back(std::string(name) + " " + std::to_string(int(event.position.x)) + "," +
                         std::to_string(int(event.position.y)));
    }
    return events;
}

using Events = std::vector<std::string>;

TEST(TouchGestures, TapsDragsAndLongPressesBecomeThePointerEventsOfAMouse) {
    const struct {
        const char* what;
        std::vector<Step> steps;
        Events events;
    } cases[] = {
        {"a tap presses and releases when the finger is lifted",
         {{Step::Down, 100, 100, 0.0}, {Step::Tick, 0, 0, 0.1}, {Step::Up, 100, 100, 0.15}},
         {"move 100,100", "down 100,100", "up 100,100"}},
        {"a tap that shifts a little is still a tap, released where it left",
         {{Step::Down, 100, 100, 0.0}, {Step::Move, 110, 110, 0.05}, {Step::Up, 110, 110, 0.1}},
         {"move 100,100", "down 100,100", "up 110,110"}},
        {"a finger held still is a secondary click, and lifting it adds nothing",
         {{Step::Down, 300, 200, 0.0},
          {Step::Tick, 0, 0, 0.49},
          {Step::Tick, 0, 0, 0.5},
          {Step::Tick, 0, 0, 0.9},
          {Step::Up, 300, 200, 1.0}},
         {"move 300,200", "secondary 300,200"}},
        {"a finger that moves away drags from where it landed, and is no long press",
         {{Step::Down, 100, 100, 0.0},
          {Step::Move, 100, 140, 0.1},
          {Step::Tick, 0, 0, 0.6},
          {Step::Move, 100, 300, 0.7},
          {Step::Up, 100, 300, 0.8}},
         {"move 100,100", "down 100,100", "move 100,140", "move 100,300", "up 100,300"}},
        {"a second finger while one is down is ignored",
         {{Step::Down, 100, 100, 0.0}, {Step::Down, 900, 500, 0.05}, {Step::Up, 100, 100, 0.1}},
         {"move 100,100", "down 100,100", "up 100,100"}},
        {"moves and lifts with no finger down do nothing",
         {{Step::Move, 50, 50, 0.0}, {Step::Up, 50, 50, 0.1}, {Step::Tick, 0, 0, 1.0}},
         {}},
        {"after a long press the next touch is a tap again",
         {{Step::Down, 10, 10, 0.0},
          {Step::Tick, 0, 0, 0.6},
          {Step::Up, 10, 10, 0.7},
          {Step::Down, 20, 20, 1.0},
          {Step::Up, 20, 20, 1.1}},
         {"move 10,10", "secondary 10,10", "move 20,20", "down 20,20", "up 20,20"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Play(c.steps), c.events) << c.what;
    }
}

}  // namespace

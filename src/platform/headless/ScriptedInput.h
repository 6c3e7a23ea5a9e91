#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"

namespace engine {

class Log;
class Widget;

// Input read from a text file, for reproducible runs. One event per line:
//
//   FRAME ACTION ARGS        # comment
//
// ACTION is `click X Y` (pointer down and up at canvas coordinates),
// `rclick X Y` (a right click there),
// `press NAME` (a click at the centre of the first shown widget of that
// name), `key NAME` (a key pressed and released), `wheel DY`, `pad NAME` (a
// game controller button pressed and released: a, b, x, y, back, start, up,
// down, left, right) or `stick X Y` (the controller's left stick moved to
// X, Y, each from -1 to 1, where it stays until moved again). Controller
// input goes through the same translation as a real controller's. Blank
// lines and lines starting with '#' are skipped.
class ScriptedInput {
public:
    struct Step {
        enum class Action { Click, RightClick, Press, Key, Wheel, Pad, Stick };
        Action action;
        Vec2 point;
        std::string widget;
        Key key = Key::Space;
        PadButton pad = PadButton::A;
        float wheel = 0.0f;
        int line = 0;
    };

    // Parses the whole text; on a bad line returns nothing and sets `error`
    // to "LINE: what is wrong".
    static std::optional<ScriptedInput> Parse(std::string_view text, std::string& error);

    // Pushes the events of `frame` into `input`; `press` looks its widget up
    // in `root` now, so it finds what is on screen at that frame.
    void Feed(std::uint64_t frame, Input& input, Widget& root, Log& log);

private:
    std::multimap<std::uint64_t, Step> steps;
    StickArrows stick;
};

}  // namespace engine

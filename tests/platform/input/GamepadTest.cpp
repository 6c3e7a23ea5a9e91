/*
 * Checks how a game controller is turned into key events. Buttons are looked up by name and then
 * mapped to a key, while the stick is followed by an object that remembers which arrow it holds on
 * each axis. The last test drives both from a text script. All results are read as keys from the
 * same Input that a keyboard would feed.
 */
#include "platform/input/Gamepad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/headless/ScriptedInput.h"
#include "platform/input/Input.h"
#include "platform/widgets/Widget.h"

namespace {

using engine::Key;

// The keys that went down and up in one frame, as "+up" and "-up".
std::vector<std::string> KeysOf(engine::Input& input) {
    // BeginFrame makes the events queued so far the current frame's, so each call returns just
    // what came in since the call before. Any event that is not a KeyDown is written with a minus,
    // which suits input made of key events only.
    input.BeginFrame();
    std::vector<std::string> keys;
    for (const engine::InputEvent& event : input.FrameEvents()) {
        const bool down = event.type == engine::InputEvent::Type::KeyDown;
        keys.push_back((down ? "+" : "-") + std::string(engine::KeyName(event.key)));
    }
    return keys;
}

using Keys = std::vector<std::string>;

TEST(Gamepad, ButtonsStandForTheKeysThatPlayTheGame) {
    const struct {
        const char* name;
        const char* key;  // empty: stands for nothing
    } cases[] = {
        {"a", "return"},  {"b", "escape"},  {"start", "menu"},  {"y", "m"}, {"up", "up"},
        {"down", "down"}, {"left", "left"}, {"right", "right"}, {"x", ""},  {"back", ""},
    };
    for (const auto& c : cases) {
        const auto button = engine::PadButtonFromName(c.name);
        ASSERT_TRUE(button.has_value()) << c.name;
        const auto key = engine::KeyForPadButton(*button);
        // A button without a key gives an empty optional, which becomes the empty string of the
        // table. That differs from an unknown name such as "select", which gives no button at all.
        EXPECT_EQ(key ? std::string(engine::KeyName(*key)) : std::string(), c.key) << c.name;
    }
    EXPECT_FALSE(engine::PadButtonFromName("select").has_value());
}

TEST(Gamepad, TheStickHoldsAnArrowPastThePressPointUntilItComesBackUnderTheRelease) {
    engine::Input input;
    // One object serves the whole test, since each expected result depends on the arrow left held
    // by the moves before it.
    engine::StickArrows stick;
    using Axis = engine::StickArrows::Axis;
    stick.Move(Axis::Y, -0.5f, input);
    EXPECT_EQ(KeysOf(input), Keys{});
    // Negative Y is up. The values used place the press point above 0.5 and no higher than 0.65,
    // and the release point between 0.1 and 0.4.
    stick.Move(Axis::Y, -0.7f, input);
    EXPECT_EQ(KeysOf(input), (Keys{"+up"}));
    EXPECT_TRUE(input.IsHeld(Key::Up));
    // Resting between the two thresholds, or wobbling further out, changes
    // nothing.
    stick.Move(Axis::Y, -0.4f, input);
    stick.Move(Axis::Y, -0.9f, input);
    EXPECT_EQ(KeysOf(input), Keys{});
    stick.Move(Axis::Y, 0.8f, input);  // flicked straight across
    // The old arrow is let go before the opposite one goes down, so the two are never held
    // together.
    EXPECT_EQ(KeysOf(input), (Keys{"-up", "+down"}));
    stick.Move(Axis::X, 0.65f, input);  // the other axis on its own
    stick.Move(Axis::Y, 0.1f, input);
    EXPECT_EQ(KeysOf(input), (Keys{"+right", "-down"}));
    stick.Move(Axis::X, 0.0f, input);
    EXPECT_EQ(KeysOf(input), (Keys{"-right"}));
}

TEST(Gamepad, ScriptedInputDrivesTheControllerThroughTheSameKeys) {
    std::string error;
    auto script =
        engine::ScriptedInput::Parse("1 pad a\n2 pad x\n3 stick -1 0\n4 stick 0 0\n", error);
    ASSERT_TRUE(script.has_value()) << error;
    engine::Log log;
    engine::Widget root("root");
    engine::Input input;
    auto frame = [&](std::uint64_t n) {
        script->Feed(n, input, root, log);
        return KeysOf(input);
    };
    EXPECT_EQ(frame(1), (Keys{"+return", "-return"}));
    // The button x is a valid name and parses, but it stands for no key, so the frame stays empty.
    EXPECT_EQ(frame(2), Keys{});
    EXPECT_EQ(frame(3), (Keys{"+left"}));
    EXPECT_TRUE(input.IsHeld(Key::Left));
    EXPECT_EQ(frame(4), (Keys{"-left"}));

    // In turn: no button, an unknown button, one coordinate too few, coordinates that are not
    // numbers, and a word too many.
    for (const char* bad : {"1 pad", "1 pad select", "1 stick 1", "1 stick a b", "1 pad a b"}) {
        EXPECT_FALSE(engine::ScriptedInput::Parse(bad, error).has_value()) << bad;
        EXPECT_TRUE(error.starts_with("1: ")) << bad << " -> " << error;
    }
}

}  // namespace

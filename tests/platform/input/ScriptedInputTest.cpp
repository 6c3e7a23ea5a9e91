/*
 * Checks the text scripts that feed input to a run without a player. Parse turns the text into
 * commands tied to frame numbers, or reports the line it could not read. Feed then queues the
 * commands of one frame, looking up widgets by name in the tree it is given and logging an error
 * when it finds none to press.
 */
#include "platform/headless/ScriptedInput.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/widgets/Widget.h"

namespace {

TEST(ScriptedInputTest, BadLinesAreReportedWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 click 10", "1: "}, {"# ok\n0 key space", "2: "}, {"3 key nosuchkey", "1: "},
        {"3 hop", "1: "},      {"x click 1 2", "1: "},       {"2 wheel 1 2", "1: "},
        {"2 rclick 5", "1: "},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::ScriptedInput::Parse(c.text, error).has_value()) << c.text;
        EXPECT_TRUE(error.starts_with(c.error)) << c.text << " -> " << error;
    }
}

TEST(ScriptedInputTest, EventsArriveOnTheirFrameAndPressFindsTheShownWidget) {
    std::string error;
    auto script = engine::ScriptedInput::Parse(
        "# a comment\n\n2 click 100 200   # tap\n2 key return\n3 press target\n4 wheel -1.5\n5 "
        "press gone\n6 rclick 7 8\n",
        error);
    ASSERT_TRUE(script.has_value()) << error;

    engine::Log log;
    int errors = 0;
    log.Subscribe(
        [&](const engine::LogLine& line) { errors += line.level == engine::LogLevel::Error; });
    engine::Widget root("root");
    root.SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
    // A hidden widget of the same name comes first in the tree, so the press has to pass over it
    // to reach the shown one.
    auto& hidden = root.Add<engine::Widget>("target");
    hidden.SetShown(false);
    auto& target = root.Add<engine::Widget>("target");
    target.SetRect(engine::Anchor::TopLeft, 10, 20, 100, 40);

    engine::Input input;
    auto eventsOf = [&](std::uint64_t frame) {
        // Feed queues the events and BeginFrame then makes them the current frame's, so the order
        // of these two calls matters.
        script->Feed(frame, input, root, log);
        input.BeginFrame();
        return input.FrameEvents();
    };
    EXPECT_TRUE(eventsOf(1).empty());
    const auto two = eventsOf(2);
    ASSERT_EQ(two.size(), 4u);
    EXPECT_EQ(two[0].type, engine::InputEvent::Type::PointerDown);
    EXPECT_EQ(two[0].position, (engine::Vec2{100, 200}));
    // The click takes the first two events and the key the other two, in script order, so index 2
    // is the key going down.
    EXPECT_EQ(two[2].key, engine::Key::Return);
    const auto three = eventsOf(3);
    ASSERT_EQ(three.size(), 2u);
    // The press lands in the middle of the widget: 10 + 100 / 2 = 60 and 20 + 40 / 2 = 40.
    EXPECT_EQ(three[0].position, (engine::Vec2{60, 40}));
    const auto four = eventsOf(4);
    ASSERT_EQ(four.size(), 1u);
    EXPECT_FLOAT_EQ(four[0].wheel, -1.5f);
    EXPECT_TRUE(eventsOf(5).empty());
    const auto six = eventsOf(6);
    ASSERT_EQ(six.size(), 1u);
    EXPECT_EQ(six[0].type, engine::InputEvent::Type::SecondaryClick);
    EXPECT_TRUE(input.SecondaryClicked());
    // The one error is from "press gone" on frame 5, which names no widget and queues no event.
    EXPECT_EQ(errors, 1);
}

}  // namespace

/*
 * Sends made-up pointer events into a small widget tree and checks how buttons, panels, sliders
 * and scroll views answer them. The fixture's root fills the canvas, and tests add their widgets
 * to it and send events through one router. That router carries a press over from one Send to the
 * next, so a test can look at the state between press and release. Lines logged by the root gather
 * in errors, where a failed search can be counted.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/input/PointerRouter.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"

namespace {

using engine::Anchor;
using engine::InputEvent;
using engine::Vec2;

struct WidgetInputTest : ::testing::Test {
    engine::Widget root{"root"};
    engine::PointerRouter router;
    engine::Log log;
    std::vector<std::string> errors;

    void SetUp() override {
        root.SetRect(Anchor::Fill, 0, 0, 0, 0);
        root.SetLog(&log);
        log.Subscribe([this](const engine::LogLine& line) { errors.push_back(line.message); });
    }
    void Send(std::vector<InputEvent> events) { router.Route(root, events); }
    void Click(Vec2 p) {
        Send({{InputEvent::Type::PointerDown, p}, {InputEvent::Type::PointerUp, p}});
    }
    // The rect spans x 100 to 300 and y 100 to 180, so (150, 120) hits the button and (800, 800)
    // misses it. The handler keeps the bare pointer, so the counter must outlive the clicks.
    engine::Button& AddButton(const char* name, int* clicks) {
        auto& button = root.Add<engine::Button>(name);
        button.SetRect(Anchor::TopLeft, 100, 100, 200, 80);
        button.SetOnClick([clicks] { ++*clicks; });
        return button;
    }
};

TEST_F(WidgetInputTest,
       AShownBlockingPanelShieldsTheButtonUnderItAndHiddenOrDisabledButtonsDoNothing) {
    int clicks = 0;
    auto& button = AddButton("button", &clicks);
    Click({150, 120});
    EXPECT_EQ(clicks, 1);

    // Added after the button, the panel lies over it, and it catches the pointer without being
    // told to: the count stays at 1.
    auto& shield = root.Add<engine::Panel>("shield");
    shield.SetRect(Anchor::Fill, 0, 0, 0, 0);
    Click({150, 120});
    EXPECT_EQ(clicks, 1);
    shield.SetCatchesPointer(false);  // a see-through overlay lets taps pass
    Click({150, 120});
    EXPECT_EQ(clicks, 2);

    // With the shield hidden, the two clicks meet the button first shown but disabled, then
    // enabled but hidden.
    shield.SetShown(false);
    button.SetEnabled(false);
    Click({150, 120});
    button.SetEnabled(true);
    button.SetShown(false);
    Click({150, 120});
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetInputTest, AClickNeedsTheReleaseOverTheButtonAndHandlersCanBeReplaced) {
    int first = 0;
    int second = 0;
    auto& button = AddButton("button", &first);
    Send({{InputEvent::Type::PointerDown, {150, 120}}});
    EXPECT_TRUE(button.IsPressed());
    Send({{InputEvent::Type::PointerMove, {800, 800}}, {InputEvent::Type::PointerUp, {800, 800}}});
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(button.IsPressed());

    button.SetOnClick([&] { ++second; });
    Click({150, 120});
    // SetOnClick replaced the first handler, while AddOnClick joins the one already there: the
    // click before this gives 1, the next adds 2, which makes 3.
    button.AddOnClick([&] { ++second; });
    Click({150, 120});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 3);
    button.RemoveAllOnClick();
    Click({150, 120});
    EXPECT_EQ(second, 3);
}

TEST_F(WidgetInputTest, ChildrenAreFoundByNameOrPathAndAMissOnesLogsWhereTheSearchBegan) {
    auto& entry = root.Add<engine::Button>("Log0");
    entry.Add<engine::Widget>("Text");
    EXPECT_EQ(root.FindChild("Log0/Text"), entry.ChildAt(0));
    EXPECT_EQ(root.FindChild<engine::Button>("Log0"), &entry);
    EXPECT_EQ(root.FindChild("Log0/Missing"), nullptr);
    // The two searches that succeeded logged nothing, so the single line belongs to the miss.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Log0/Missing"), std::string::npos);
    EXPECT_NE(errors[0].find("root"), std::string::npos);
}

TEST_F(WidgetInputTest, AClonedTemplateIsADeepCopyAndDestroyIsDeferredUntilRemoval) {
    int clicks = 0;
    auto& templ = AddButton("template", &clicks);
    templ.Add<engine::Widget>("Text");
    templ.SetShown(false);
    // A clone of a Button is a Button, which is what makes the static_cast valid. The template
    // stays hidden, so a click on the rect they share can only reach the copy.
    auto& copy = static_cast<engine::Button&>(root.Adopt(templ.Clone()));
    copy.SetName("Log1");
    copy.SetShown(true);
    ASSERT_NE(copy.FindChild("Text"), nullptr);
    EXPECT_NE(copy.FindChild("Text"), templ.FindChild("Text"));
    Click({150, 120});
    EXPECT_EQ(clicks, 1) << "handlers come along with the copy";

    // Leaves the press open, so the router still refers to the copy when it is destroyed.
    Send({{InputEvent::Type::PointerDown, {150, 120}}});
    copy.Destroy();
    EXPECT_EQ(root.ChildCount(), 2u);
    // The router has to let go of the marked widget while it still exists; RemoveDestroyed then
    // takes it out of the tree.
    router.ForgetDestroyed();
    root.RemoveDestroyed();
    EXPECT_EQ(root.ChildCount(), 1u);
    Send({{InputEvent::Type::PointerUp, {150, 120}}});  // must not touch the removed button
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetInputTest, ASliderJumpsToAPressAndFollowsADrag) {
    auto& slider = root.Add<engine::Slider>("slider");
    slider.SetRect(Anchor::TopLeft, 100, 100, 440, 40);  // the knob travels from x=120 to x=520
    slider.SetRange(0.0f, 2.0f);
    std::vector<float> seen;
    slider.SetOnValueChanged([&](float v) { seen.push_back(v); });
    Send({{InputEvent::Type::PointerDown, {220, 120}}});
    Send({{InputEvent::Type::PointerMove, {420, 120}},
          {InputEvent::Type::PointerMove, {900, 120}},
          {InputEvent::Type::PointerUp, {900, 120}}});
    // The press at 220 is (220 - 120) / 400 = 0.25 of the way, times the range of 2 gives 0.5; 420
    // gives 1.5, and 900 is held at the end, 2.0. The release at the same place reports nothing
    // more.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.5f, 2.0f}));
    // Moves the value off 2.0 without a report, so that SetValue, which holds 7 to 2, makes a
    // change and adds the fourth entry.
    slider.SetValueSilently(1.0f);
    slider.SetValue(7.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(WidgetInputTest, AScrollViewStacksItsContentAndScrollsByWheelAndDrag) {
    auto& view = root.Add<engine::ScrollView>("view");
    view.SetRect(Anchor::TopLeft, 0, 0, 400, 300);
    view.SetSpacing(0.0f);
    for (int i = 0; i < 5; ++i) {
        view.Content()
            .Add<engine::Button>("Log" + std::to_string(i))
            .SetRect(Anchor::TopLeft, 0, 0, 400, 100);
    }
    EXPECT_FLOAT_EQ(view.ContentHeight(), 500.0f);
    // Five entries of 100 stack to 500 in a view of 300, which leaves 200 to scroll. At the top
    // the last entry starts at 4 * 100 = 400; at position 0 it has moved up by 200.
    EXPECT_EQ(view.Content().ChildAt(4)->CanvasRect().y, 400.0f);

    view.SetVerticalPosition(0.0f);  // the bottom in view
    EXPECT_EQ(view.Content().ChildAt(4)->CanvasRect().y, 200.0f);
    EXPECT_EQ(root.HitTest({200, 250}), view.Content().ChildAt(4));

    // The wheel event brings no position of its own, so the move before it puts the pointer over
    // the view.
    Send({{InputEvent::Type::PointerMove, {200, 150}}, {InputEvent::Type::Wheel, {}, 1.0f}});
    EXPECT_GT(view.VerticalPosition(), 0.0f);
    view.SetVerticalPosition(1.0f);
    Send({{InputEvent::Type::PointerDown, {200, 250}},
          {InputEvent::Type::PointerMove, {200, 150}},
          {InputEvent::Type::PointerUp, {200, 150}}});
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 0.5f) << "dragging up by 100 of 200 overflow";
    // At 0.5 the content is shifted by 100, so the last entry covers y 300 to 400 and would lie
    // under this point, but the view ends at 300.
    EXPECT_EQ(root.HitTest({200, 350}), nullptr) << "content outside the view is not hit";

    view.Content().ChildAt(0)->Destroy();
    root.RemoveDestroyed();
    EXPECT_FLOAT_EQ(view.ContentHeight(), 400.0f);
}

}  // namespace

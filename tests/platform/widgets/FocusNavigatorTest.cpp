/*
 * Drives keyboard focus over small widget trees with made-up key and pointer events, and checks by
 * name which widget holds it. Each test builds its tree under the root of a Rig, whose frames
 * start the input, route it through the navigator, remove destroyed widgets and then refresh the
 * focus. Because the refresh ends the frame, a panel that a key press opens or closes has already
 * moved the focus when the press returns. A change the test makes directly is followed by a frame
 * or another press before the focus is checked.
 */
#include "platform/widgets/FocusNavigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"

namespace {

using engine::Anchor;
using engine::Key;

// A widget tree with its focus, driven one frame at a time the way a scene
// does: input first, destroyed widgets removed and the focus refreshed last.
struct Rig {
    engine::Widget root{"root"};
    engine::Input input;
    engine::FocusNavigator focus;

    Rig() { root.SetRect(Anchor::Fill, 0, 0, 0, 0); }

    void Frame() {
        input.BeginFrame();
        focus.Route(root, input);
        // The navigator forgets destroyed widgets before the tree removes them, so this step must
        // stay ahead of RemoveDestroyed.
        focus.ForgetDestroyed();
        root.RemoveDestroyed();
        focus.Refresh(root);
    }
    // Presses `key` (Shift held down from the frame before, when asked) and
    // runs a frame; returns whether the focus took the key out of the frame.
    bool Press(Key key, bool shift = false) {
        // Shift gets a frame of its own, so it is already held when the key arrives.
        if (shift) {
            input.Push({engine::InputEvent::Type::KeyDown, {}, 0.0f, Key::Shift});
            Frame();
        }
        input.Push({engine::InputEvent::Type::KeyDown, {}, 0.0f, key});
        // Down and up arrive in the same frame, so the key is not held into later frames and
        // cannot start repeating.
        input.Push({engine::InputEvent::Type::KeyUp, {}, 0.0f, key});
        input.BeginFrame();
        focus.Route(root, input);
        // This must be read after Route, which may take the key, and before another BeginFrame
        // replaces the presses of this frame.
        const bool taken = !input.WasPressed(key);
        focus.ForgetDestroyed();
        root.RemoveDestroyed();
        focus.Refresh(root);
        // Letting go of Shift in another frame keeps the next press from being shifted.
        if (shift) {
            input.Push({engine::InputEvent::Type::KeyUp, {}, 0.0f, Key::Shift});
            Frame();
        }
        return taken;
    }
    std::string Focused() const {
        return focus.Focused() != nullptr ? focus.Focused()->Name() : "(none)";
    }
    // The names the focus visits over `count` presses of `key`.
    std::vector<std::string> Walk(Key key, int count, bool shift = false) {
        std::vector<std::string> seen;
        // The name is recorded after each press, so the starting place is not in the list. From
        // "a", two presses that reach "b" and "d" give {"b", "d"}.
        for (int i = 0; i < count; ++i) {
            Press(key, shift);
            seen.push_back(Focused());
        }
        return seen;
    }
};

// The position is relative to the parent: a button at (50, 0) in a group at (0, 200) lies at (50,
// 200) on the canvas.
engine::Button& AddButton(engine::Widget& parent, const std::string& name, float x, float y,
                          float w = 100, float h = 60) {
    auto& button = parent.Add<engine::Button>(name);
    button.SetRect(Anchor::TopLeft, x, y, w, h);
    return button;
}

// The panel fills its parent, so its buttons use the same coordinates as those behind it.
engine::Panel& AddModal(engine::Widget& parent, const std::string& name) {
    auto& panel = parent.Add<engine::Panel>(name);
    panel.SetRect(Anchor::Fill, 0, 0, 0, 0);
    panel.SetFocusScope(true);
    return panel;
}

using Names = std::vector<std::string>;

TEST(Focus, TabRunsInReadingOrderOverShownEnabledButtonsAndWrapsBothWays) {
    Rig rig;
    // Added out of order; a taller button whose middle lies in the first
    // row's height still reads in that row.
    AddButton(rig.root, "c", 500, 110);
    AddButton(rig.root, "b", 300, 20, 100, 90);
    AddButton(rig.root, "a", 100, 10);
    // This starts 10 below "c" but shares its row, so x decides the order: "d" at 100 comes before
    // "c" at 500.
    AddButton(rig.root, "d", 100, 120);
    AddButton(rig.root, "hidden", 200, 10).SetShown(false);
    AddButton(rig.root, "disabled", 400, 10).SetEnabled(false);
    auto& group = rig.root.Add<engine::Widget>("group");
    group.SetRect(Anchor::TopLeft, 0, 200, 800, 100);
    AddButton(group, "e", 50, 0);
    auto& hiddenGroup = rig.root.Add<engine::Widget>("hiddenGroup");
    hiddenGroup.SetShown(false);
    // The button itself is left shown; its hidden parent alone keeps it out of the walk.
    AddButton(hiddenGroup, "f", 0, 0);

    EXPECT_EQ(rig.Focused(), "(none)");
    EXPECT_EQ(rig.Walk(Key::Tab, 6), (Names{"a", "b", "d", "c", "e", "a"}));
    EXPECT_EQ(rig.Walk(Key::Tab, 2, true), (Names{"e", "c"}));
    // Right and Left follow the same order as Tab and Shift+Tab, across rows and around the ends:
    // "c" is followed by "e", then "a".
    EXPECT_EQ(rig.Walk(Key::Right, 3), (Names{"e", "a", "b"}));
    EXPECT_EQ(rig.Walk(Key::Left, 2), (Names{"a", "e"}));
}

TEST(Focus, UpAndDownGoToTheNearestButtonOfTheNextRowAndWrap) {
    Rig rig;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddButton(rig.root, std::to_string(row) + std::to_string(column),
                      100.0f + 200.0f * static_cast<float>(column),
                      100.0f + 100.0f * static_cast<float>(row));
        }
    }
    // The button spans 100 to 700, so its middle is 400. The columns have their middles at 150,
    // 350 and 550, which makes column 1 the nearest at a distance of 50.
    AddButton(rig.root, "wide", 100, 400, 600);  // its middle is under column 1

    rig.Press(Key::Down);  // shows the focus on the first
    EXPECT_EQ(rig.Focused(), "00");
    rig.Press(Key::Right);
    rig.Press(Key::Right);
    // The walk starts from "02". Leaving "wide" downwards wraps to the top row at "01", not back
    // to column 2, because the nearest middle is measured from the button being left.
    EXPECT_EQ(rig.Walk(Key::Down, 5), (Names{"12", "22", "wide", "01", "11"}));
    EXPECT_EQ(rig.Walk(Key::Up, 3), (Names{"01", "wide", "21"}));

    Rig single;
    AddButton(single.root, "yes", 100, 100);
    AddButton(single.root, "no", 300, 100);
    // With no focus shown, the first Up lands on the last button, whereas Down above began on the
    // first. In a single row there is no other row to go to, so Up and Down step through the
    // buttons and wrap.
    EXPECT_EQ(single.Walk(Key::Up, 3), (Names{"no", "yes", "no"}));
    EXPECT_EQ(single.Walk(Key::Down, 1), (Names{"yes"}));
}

TEST(Focus, OnlyTheScopeInFrontHoldsTheFocus) {
    Rig rig;
    AddButton(rig.root, "behind", 100, 100);
    auto& panel = AddModal(rig.root, "panel");
    AddButton(panel, "one", 100, 300);
    AddButton(panel, "two", 300, 300);
    auto& popup = AddModal(panel, "popup");
    popup.SetShown(false);
    AddButton(popup, "yes", 100, 500);

    EXPECT_EQ(rig.Walk(Key::Tab, 3), (Names{"one", "two", "one"}));
    popup.SetShown(true);
    rig.Frame();
    // The popup is a scope inside the panel's scope and lies in front. It has one button, so Tab
    // comes back to the same one.
    EXPECT_EQ(rig.Walk(Key::Tab, 2), (Names{"yes", "yes"}));

    // A modal panel with nothing to press shields what is behind it all the
    // same; the keys go on to the screen.
    popup.SetShown(false);
    // Children 0 and 1 are "one" and "two" in the order they were added; the popup, child 2, is
    // already hidden.
    panel.Children()[0]->SetShown(false);
    panel.Children()[1]->SetShown(false);
    rig.Frame();
    EXPECT_FALSE(rig.Press(Key::Tab));
    EXPECT_FALSE(rig.Press(Key::Return));
    EXPECT_EQ(rig.Focused(), "(none)");

    // A layer that lets taps through lets the focus through too while it
    // holds nothing.
    panel.SetCatchesPointer(false);
    rig.Frame();
    EXPECT_EQ(rig.Walk(Key::Tab, 1), (Names{"behind"}));
}

TEST(Focus, EnterAndSpacePressTheFocusedButtonOnlyWhereAClickWouldReachIt) {
    Rig rig;
    int presses = 0;
    AddButton(rig.root, "first", 100, 100);
    AddButton(rig.root, "second", 300, 100).SetOnClick([&] { ++presses; });

    EXPECT_FALSE(rig.Press(Key::Return)) << "nothing focused: the key is the screen's";
    EXPECT_EQ(presses, 0);
    rig.Press(Key::Tab);
    rig.Press(Key::Tab);
    EXPECT_TRUE(rig.Press(Key::Return));
    EXPECT_TRUE(rig.Press(Key::Space));
    EXPECT_EQ(presses, 2);

    // A fade in front takes the click, so it takes the key too.
    auto& fade = rig.root.Add<engine::Panel>("fade");
    // Added last and filling the root, the fade covers the button. It is no focus scope, so the
    // focus stays on "second": the key is taken, but the count remains 2.
    fade.SetRect(Anchor::Fill, 0, 0, 0, 0);
    EXPECT_TRUE(rig.Press(Key::Return));
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(rig.Focused(), "second");
}

TEST(Focus, APanelOpenedFromTheFocusTakesItAndGivesItBackOnClosing) {
    Rig rig;
    auto& panel = AddModal(rig.root, "panel");
    panel.SetShown(false);
    AddButton(panel, "inside", 100, 500);
    AddButton(panel, "close", 300, 500).SetOnClick([&] { panel.SetShown(false); });
    AddButton(rig.root, "stay", 100, 100);
    AddButton(rig.root, "open", 300, 100).SetOnClick([&] { panel.SetShown(true); });

    rig.Walk(Key::Tab, 2);
    rig.Press(Key::Return);
    // The click handler shows the panel during Route, and the refresh at the end of that frame
    // moves the focus into it.
    EXPECT_EQ(rig.Focused(), "inside");
    rig.Press(Key::Tab);
    rig.Press(Key::Return);
    EXPECT_EQ(rig.Focused(), "open");

    // Opened by a click, the panel shows no focus until a key asks for it,
    // and then it is where the keys left it.
    rig.input.Push({engine::InputEvent::Type::PointerDown, {350, 130}});
    rig.input.Push({engine::InputEvent::Type::PointerUp, {350, 130}});
    engine::Button* open = rig.root.FindChild<engine::Button>("open");
    // The rig hands pointer events to the navigator and no one else, so the button's action is
    // called by hand. The point (350, 130) lies within the button.
    open->Press();
    rig.Frame();
    EXPECT_EQ(rig.Focused(), "(none)");
    rig.Press(Key::Down);
    EXPECT_EQ(rig.Focused(), "close");
}

TEST(Focus, AQuestionOffersItsDefaultAnswerFirstButOnlyWhenTheFocusComesAfresh) {
    Rig rig;
    auto& question = AddModal(rig.root, "question");
    question.SetShown(false);
    AddButton(question, "yes", 100, 500).SetOnClick([&] { question.SetShown(false); });
    // "yes" comes first in reading order, so landing on "no" can only be due to the default mark.
    AddButton(question, "no", 300, 500).SetFocusDefault(true);
    AddButton(rig.root, "ask", 100, 100).SetOnClick([&] { question.SetShown(true); });

    rig.Press(Key::Tab);
    rig.Press(Key::Return);
    EXPECT_EQ(rig.Focused(), "no");
    // "no" is the last button, so Tab wraps to "yes", whose handler closes the question.
    rig.Press(Key::Tab);
    rig.Press(Key::Return);
    EXPECT_EQ(rig.Focused(), "ask");
    rig.Press(Key::Return);
    EXPECT_EQ(rig.Focused(), "yes") << "where it was left";

    // With the focus hidden, the first key shows it on the default too.
    Rig fresh;
    AddButton(fresh.root, "yes", 100, 500);
    AddButton(fresh.root, "no", 300, 500).SetFocusDefault(true);
    EXPECT_EQ(fresh.Walk(Key::Tab, 2), (Names{"no", "yes"}));
}

TEST(Focus, LeftAndRightStepAFocusedSliderAndUpAndDownLeaveIt) {
    Rig rig;
    auto& slider = rig.root.Add<engine::Slider>("slider");
    slider.SetRect(Anchor::TopLeft, 100, 100, 400, 40);
    slider.SetRange(0.0f, 2.0f);
    slider.SetValueSilently(1.0f);
    // The start value lies outside the slider's range, so a match below must come from the
    // callback.
    float reported = -1.0f;
    slider.SetOnValueChanged([&](float value) { reported = value; });
    AddButton(rig.root, "close", 100, 300);

    rig.Press(Key::Tab);
    EXPECT_TRUE(rig.Press(Key::Right));
    EXPECT_FLOAT_EQ(reported, 1.1f);
    rig.Press(Key::Left);
    rig.Press(Key::Left);
    // One step is 0.1 here: Right takes 1.0 to 1.1, and two Lefts bring it to 0.9.
    EXPECT_FLOAT_EQ(slider.Value(), 0.9f);
    EXPECT_EQ(rig.Focused(), "slider");
    rig.Press(Key::Down);
    EXPECT_EQ(rig.Focused(), "close");
}

TEST(Focus, AHeldArrowRepeatsAfterAPauseAndStopsWhenLetGo) {
    Rig rig;
    for (int i = 0; i < 6; ++i) {
        AddButton(rig.root, std::to_string(i), 100.0f + 150.0f * static_cast<float>(i), 100);
    }
    // This first press only shows the focus, on "0"; the held key below then moves it to "1" at
    // once.
    rig.Press(Key::Right);
    rig.input.Push({engine::InputEvent::Type::KeyDown, {}, 0.0f, Key::Right});
    rig.Frame();
    EXPECT_EQ(rig.Focused(), "1");
    std::vector<int> movedOn;
    for (int frame = 1; frame <= 40; ++frame) {
        const std::string before = rig.Focused();
        rig.Frame();
        if (rig.Focused() != before) {
            movedOn.push_back(frame);
        }
    }
    // Frames are counted from the one after the first move. The first repeat comes after 24 frames
    // and the rest 5 apart, taking the focus from "1" to "5".
    EXPECT_EQ(movedOn, (std::vector<int>{24, 29, 34, 39}));
    rig.input.Push({engine::InputEvent::Type::KeyUp, {}, 0.0f, Key::Right});
    for (int frame = 0; frame < 30; ++frame) {
        rig.Frame();
    }
    // "5" is the last button, so one more repeat would have wrapped to "0" and shown up here.
    EXPECT_EQ(rig.Focused(), "5");
}

TEST(Focus, AFocusThatCanNoLongerStayMovesToTheFirstOrGoes) {
    Rig rig;
    AddButton(rig.root, "a", 100, 100);
    AddButton(rig.root, "b", 300, 100);
    auto& c = AddButton(rig.root, "c", 500, 100);
    rig.Walk(Key::Tab, 3);
    ASSERT_EQ(rig.Focused(), "c");
    c.SetEnabled(false);
    rig.Frame();
    EXPECT_EQ(rig.Focused(), "a");
    // Tab goes from "a" to "b", so the widget destroyed next is the focused one.
    rig.Press(Key::Tab);
    rig.root.FindChild("b")->Destroy();
    rig.Frame();
    EXPECT_EQ(rig.Focused(), "a");
    rig.root.FindChild("a")->Destroy();
    rig.Frame();
    // "c" still exists but is disabled, so nothing is left to hold the focus.
    EXPECT_EQ(rig.Focused(), "(none)");
    EXPECT_FALSE(rig.Press(Key::Tab));
}

TEST(Focus, APointerPressHidesTheFocusAndTheNextKeyShowsItWhereItWas) {
    Rig rig;
    AddButton(rig.root, "a", 100, 100);
    AddButton(rig.root, "b", 300, 100);
    rig.Walk(Key::Tab, 2);
    // The point (10, 10) is on neither button: a press on empty space hides the focus too.
    rig.input.Push({engine::InputEvent::Type::PointerDown, {10, 10}});
    rig.Frame();
    EXPECT_EQ(rig.Focused(), "(none)");
    EXPECT_FALSE(rig.Press(Key::Return));
    // The key that brings the focus back does not also move it; a move from "b" would have wrapped
    // to "a".
    rig.Press(Key::Right);
    EXPECT_EQ(rig.Focused(), "b");
}

TEST(Focus, AButtonThatIsItsOwnScopePressesOnEnterWithNoFocusShown) {
    Rig rig;
    AddButton(rig.root, "menu", 100, 100);
    int closed = 0;
    auto& picture = rig.root.Add<engine::Button>("picture");
    picture.SetRect(Anchor::Fill, 0, 0, 0, 0);
    picture.SetFocusScope(true);
    picture.SetOnClick([&] {
        ++closed;
        // Hiding the picture takes its scope away, so the next Tab reaches the menu button behind
        // it.
        picture.SetShown(false);
    });
    rig.Frame();
    EXPECT_FALSE(rig.Press(Key::Tab)) << "nothing to move over while the picture stands";
    EXPECT_TRUE(rig.Press(Key::Space));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rig.Walk(Key::Tab, 1), (Names{"menu"}));
}

TEST(Focus, AScrollViewBringsTheFocusedEntryIntoView) {
    Rig rig;
    auto& list = rig.root.Add<engine::ScrollView>("list");
    list.SetRect(Anchor::TopLeft, 0, 100, 600, 300);
    list.SetSpacing(0.0f);
    for (int i = 0; i < 6; ++i) {
        auto& entry = list.Content().Add<engine::Button>("entry" + std::to_string(i));
        // Every entry is placed at the top; the scroll view stacks them. Six entries of 100 make
        // 600 of content in a view 300 high, so three fit at a time.
        entry.SetRect(Anchor::TopLeft, 0, 0, 600, 100);
    }
    const engine::Rect view = list.CanvasRect();
    auto inView = [&](const std::string& name) {
        // The entry's rectangle is read afresh on each call because scrolling moves it, while the
        // view's own stays put. The 0.01 allows for float rounding.
        const engine::Rect r = list.Content().FindChild(name)->CanvasRect();
        return r.y >= view.y - 0.01f && r.y + r.h <= view.y + view.h + 0.01f;
    };
    ASSERT_TRUE(inView("entry0"));
    ASSERT_FALSE(inView("entry5"));
    for (int i = 0; i < 6; ++i) {
        rig.Press(Key::Down);
        EXPECT_TRUE(inView(rig.Focused())) << rig.Focused();
    }
    EXPECT_EQ(rig.Focused(), "entry5");
    // Wrapping from the last entry to the first has to scroll the list all the way back up.
    rig.Press(Key::Down);
    EXPECT_EQ(rig.Focused(), "entry0");
    EXPECT_TRUE(inView("entry0"));
}

}  // namespace

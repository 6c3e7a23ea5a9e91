#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/input/Key.h"

namespace engine {

class Input;
class Painter;
class Widget;

// The keyboard (and game controller) focus of one widget tree.
//
// Promises:
// - The focus rests only on a widget of the focus scope in front (see
//   FocusOrder.h): never on a hidden or disabled one, nor on one behind a
//   modal panel. When it can no longer stay where it is, it moves to the
//   first widget of the scope, or goes when there is none.
// - Up, Down, Left, Right and Tab (Shift+Tab backwards) move it in reading
//   order, wrapping at the ends; Left and Right change a focused slider
//   instead; a held arrow repeats, after 24 frames and then every 5. The
//   first such key only shows the focus. Enter and Space press
//   the focused widget, but only where a click at its middle would reach it
//   (no fade or overlay in front of it); a scope that is a button itself and
//   holds nothing to focus (a picture any tap closes) is pressed at once. Keys the focus uses are
//   taken out of the frame, so the screen behind does not act on them as well; with nothing to
//   focus, every key goes on to the screen (Tab switches the story's skip mode there).
// - A scope opened while the focus is shown (a press that opens a panel)
//   gets the focus at once, on its default widget (Widget::SetFocusDefault)
//   or its first; a scope closed and shown again gets it back on the widget
//   it left. A pointer press hides the focus.
// - The ring is drawn over the focused widget, in front of everything.
class FocusNavigator {
public:
    // Step 1 of the frame, after the pointer: the frame's keys.
    void Route(Widget& root, Input& input);
    // End of the frame, once destroyed widgets are gone: follows the scope in
    // front and checks that the focused widget may still hold the focus.
    void Refresh(Widget& root);
    // Drops every reference into a subtree about to be removed.
    void ForgetDestroyed();

    // The focused widget while the focus is shown, else null.
    Widget* Focused() const { return shown ? focused : nullptr; }
    void PaintRing(Painter& painter) const;

private:
    void RepeatHeldArrows(Widget& root, Input& input);
    void Press(Widget& root, Input& input, Key key);
    void Navigate(Widget& root, Input& input, Key key);
    void Move(Widget& root, Widget* to);
    void Reveal(Widget& root, bool show);
    void Remember();
    Widget* Recall(const Widget* owner) const;

    Widget* scope = nullptr;
    Widget* focused = nullptr;
    bool shown = false;
    // How many frames each arrow (up, down, left, right) has been held.
    std::array<int, 4> heldFrames{};
    // Where the focus was in each scope it left.
    std::vector<std::pair<Widget*, Widget*>> remembered;
};

}  // namespace engine

/*
 * Moves a focus through the widgets of the front focus scope by key and presses the focused one.
 * Each routed frame first brings scope and focus in line with the tree, then repeats held arrows,
 * then takes the events in order. Where the focus is and whether it shows are kept apart: a
 * pointer press hides it but keeps the place for the next navigation key. Scopes and widgets are
 * held as plain pointers, so destroyed ones must be forgotten before they are freed.
 */
#include "platform/widgets/FocusNavigator.h"

#include <algorithm>
#include <array>

#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/widgets/FocusOrder.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace engine {

namespace {

// The position in this list is also the arrow's index into heldFrames.
constexpr std::array<Key, 4> kArrows = {Key::Up, Key::Down, Key::Left, Key::Right};
// Frames an arrow is held before it repeats, and between repeats: keys,
// the d-pad and the stick alike, on every platform the same.
constexpr int kRepeatAfter = 24;
constexpr int kRepeatEvery = 5;

constexpr float kRingGap = 6.0f;
constexpr float kRingWidth = 5.0f;
constexpr float kShadowWidth = 4.0f;
constexpr Color kRing{1.0f, 0.86f, 0.45f, 1.0f};
// A dark edge around the ring keeps it visible over pale pictures.
constexpr Color kRingShadow{0.0f, 0.0f, 0.0f, 0.7f};

// The widget itself counts as part of the subtree; null gives false.
bool InDestroyedSubtree(const Widget* widget) {
    for (const Widget* w = widget; w != nullptr; w = w->Parent()) {
        if (w->IsDestroyPending()) {
            return true;
        }
    }
    return false;
}

bool IsWithin(const Widget* widget, const Widget* ancestor) {
    for (const Widget* w = widget; w != nullptr; w = w->Parent()) {
        if (w == ancestor) {
            return true;
        }
    }
    return false;
}

// What FocusOrder(scope).Contains(&widget) says, without ordering the scope:
// checked on every frame the focus rests somewhere.
bool MayHoldFocus(const Widget& widget, const Widget& scope) {
    if (widget.IsFocusScope() || !widget.CanTakeFocus()) {
        return false;
    }
    // The nearest scope above the widget decides: one inside a nested scope belongs to that scope,
    // not to this one.
    for (const Widget* w = widget.Parent(); w != nullptr; w = w->Parent()) {
        if (w == &scope) {
            return true;
        }
        if (w->IsFocusScope()) {
            return false;
        }
    }
    return false;
}

// Whether a click at the middle of `widget` would reach it.
bool ReachableByPointer(Widget& root, const Widget& widget) {
    // A hit on a descendant of the widget counts as well. A widget covered at its centre by
    // something outside it does not pass.
    return IsWithin(root.HitTest(widget.CanvasRect().Centre()), &widget);
}

Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.w + 2.0f * by, rect.h + 2.0f * by};
}

}  // namespace

void FocusNavigator::Route(Widget& root, Input& input) {
    // Sets `scope`, which may be null after ForgetDestroyed and which Press and Navigate
    // dereference.
    Refresh(root);
    RepeatHeldArrows(root, input);
    for (const InputEvent& event : input.FrameEvents()) {
        if (event.type == InputEvent::Type::PointerDown) {
            Reveal(root, false);
            continue;
        }
        if (event.type != InputEvent::Type::KeyDown) {
            continue;
        }
        switch (event.key) {
            case Key::Return:
            case Key::Space:
                Press(root, input, event.key);
                break;
            case Key::Up:
            case Key::Down:
            case Key::Left:
            case Key::Right:
            case Key::Tab:
                Navigate(root, input, event.key);
                break;
            default:
                break;
        }
    }
}

void FocusNavigator::RepeatHeldArrows(Widget& root, Input& input) {
    for (std::size_t i = 0; i < kArrows.size(); ++i) {
        const Key arrow = kArrows[i];
        int& frames = heldFrames[i];
        // The frame of the press counts as 0, so repeats come 24, 29, 34 frames after it; letting
        // go starts the count afresh.
        frames = input.IsHeld(arrow) && !input.WasPressed(arrow) ? frames + 1 : 0;
        if (frames >= kRepeatAfter && (frames - kRepeatAfter) % kRepeatEvery == 0) {
            Navigate(root, input, arrow);
        }
    }
}

void FocusNavigator::Press(Widget& root, Input& input, Key key) {
    // A scope that is a button itself (a picture that any tap closes) is
    // pressed at once.
    Widget* target = scope->CanTakeFocus() && FocusOrder(*scope).Empty() ? scope : Focused();
    if (target == nullptr) {
        return;
    }
    // Consumed as soon as there is a target, even a covered one that is then not pressed.
    input.Consume(key);
    if (ReachableByPointer(root, *target)) {
        target->OnFocusPress();
        // The press may have opened or closed a scope, and the frame's remaining events must act
        // on the new front one.
        Refresh(root);
    }
}

void FocusNavigator::Navigate(Widget& root, Input& input, Key key) {
    const FocusOrder order(*scope);
    if (order.Empty()) {
        return;
    }
    input.Consume(key);
    const bool backwards =
        key == Key::Up || key == Key::Left || (key == Key::Tab && input.IsHeld(Key::Shift));
    // The first key only reveals a hidden focus: at the kept place if it is still in the order,
    // otherwise at the last widget for a backward key and the default one for a forward key.
    if (!shown) {
        Move(root,
             order.Contains(focused) ? focused : (backwards ? order.Last() : order.Default()));
    } else if ((key == Key::Left || key == Key::Right) &&
               focused->OnFocusStep(key == Key::Left ? -1 : 1)) {
        // The widget took the step for itself, so the focus stays on it.
        return;
    } else if (key == Key::Up || key == Key::Down) {
        Move(root, order.Row(focused, backwards ? -1 : 1));
    } else {
        // Reached by Tab, which is not offered to the widget first, and by a Left or Right it
        // turned down.
        Move(root, order.Step(focused, backwards ? -1 : 1));
    }
}

void FocusNavigator::Refresh(Widget& root) {
    Widget& front = FrontFocusScope(root);
    if (&front != scope) {
        // Must come before `scope` changes, because the focus is filed under the current scope.
        Remember();
        scope = &front;
        const FocusOrder order(front);
        Widget* back = Recall(scope);
        // The recalled widget may have been disabled or hidden since, so it counts only if the
        // order still holds it.
        focused = order.Contains(back) ? back : nullptr;
        if (shown) {
            Move(root, focused != nullptr ? focused : order.Default());
        }
        return;
    }
    if (focused == nullptr && !shown) {
        return;
    }
    if (focused != nullptr && MayHoldFocus(*focused, *scope)) {
        return;
    }
    // The focus can no longer stay, or was forgotten while shown. A shown focus goes to the
    // scope's first widget; a hidden one is just dropped.
    focused = nullptr;
    if (shown) {
        Move(root, FocusOrder(*scope).First());
    }
}

void FocusNavigator::Move(Widget& root, Widget* to) {
    focused = to;
    // Moving to null hides the focus.
    Reveal(root, to != nullptr);
    if (to == nullptr) {
        return;
    }
    // Tells each ancestor up to the root, nearest first, including those above the scope.
    for (Widget* w = to->Parent(); w != nullptr; w = w->Parent()) {
        w->OnFocusWithin(*to);
    }
}

void FocusNavigator::Reveal(Widget& root, bool show) {
    // A move of a shown focus redraws as well.
    if (shown != show || show) {
        root.MarkDirty();
    }
    shown = show;
}

void FocusNavigator::Remember() {
    if (scope == nullptr) {
        return;
    }
    // Removing the old entry first keeps at most one per scope, and none if the scope is left
    // without a focus.
    std::erase_if(remembered, [this](const auto& entry) { return entry.first == scope; });
    if (focused != nullptr) {
        remembered.emplace_back(scope, focused);
    }
}

Widget* FocusNavigator::Recall(const Widget* owner) const {
    for (const auto& [rememberedScope, widget] : remembered) {
        if (rememberedScope == owner) {
            return widget;
        }
    }
    return nullptr;
}

// Has to run while widgets pending destruction still exist, since the checks read them and their
// parents.
void FocusNavigator::ForgetDestroyed() {
    std::erase_if(remembered, [](const auto& entry) {
        return InDestroyedSubtree(entry.first) || InDestroyedSubtree(entry.second);
    });
    if (InDestroyedSubtree(focused)) {
        focused = nullptr;
    }
    if (InDestroyedSubtree(scope)) {
        // With no scope, the next Refresh takes the front one as new and Remember has nothing to
        // store.
        scope = nullptr;
    }
}

void FocusNavigator::PaintRing(Painter& painter) const {
    if (!shown || focused == nullptr || !focused->IsShownInTree()) {
        return;
    }
    const auto* panel = dynamic_cast<const Panel*>(focused);
    // Only a panel has a corner radius to follow; the ring of any other widget starts from square
    // corners. The radius grows with the rectangle, so the curves stay parallel to the widget's.
    const float radius = panel != nullptr ? panel->CornerRadius() : 0.0f;
    const Rect rect = focused->CanvasRect();
    const float outer = kRingGap + kRingWidth + kShadowWidth;
    // Measured from the widget's edge, the outer rectangle lies 6 + 5 + 4 = 15 out and its band is
    // 13 wide, so it reaches in to 2. The ring, drawn afterwards to lie on top, covers 11 to 6 and
    // leaves 4 of shadow on either side.
    painter.DrawRoundedPanel(Grown(rect, outer), radius + outer, Color::Clear(), kRingShadow,
                             kShadowWidth * 2.0f + kRingWidth);
    painter.DrawRoundedPanel(Grown(rect, kRingGap + kRingWidth), radius + kRingGap + kRingWidth,
                             Color::Clear(), kRing, kRingWidth);
}

}  // namespace engine

#pragma once

#include "platform/widgets/Widget.h"

namespace engine {

// A vertical list seen through a window. Children added to Content() are
// stacked from the top, each at its own height, with `spacing` between them;
// the view shows part of the stack and scrolls by dragging and by the wheel.
// The vertical position runs from 0 (the bottom of the stack in view) to 1
// (the top in view); when the stack is shorter than the view it sits at the
// top whatever the position.
class ScrollView : public Cloneable<ScrollView> {
public:
    explicit ScrollView(std::string name = {});
    ScrollView(const ScrollView& other);

    Widget& Content();
    void SetSpacing(float pixels);

    void SetVerticalPosition(float position);
    float VerticalPosition() const { return verticalPosition; }
    float ContentHeight() const { return contentHeight; }

    // Re-stacks the content; runs by itself when content children come or go.
    void Arrange();

    bool ClipsChildren() const override { return true; }
    bool TakesDrags() const override { return true; }
    bool OnDrag(Vec2 point, Vec2 delta) override;
    bool OnWheel(float dy) override;
    // Scrolls just far enough to show the whole of the focused widget.
    void OnFocusWithin(const Widget& focused) override;

private:
    class Stack;
    void ArrangeContent();
    float Overflow() const;
    void ApplyOffset();

    Stack* content;
    float spacing = 8.0f;
    float verticalPosition = 1.0f;
    float contentHeight = 0.0f;
    bool arranging = false;
};

}  // namespace engine

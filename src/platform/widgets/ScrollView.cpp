#include "platform/widgets/ScrollView.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kWheelStepPixels = 90.0f;

}  // namespace

// The content holder: tells its view when its children change.
class ScrollView::Stack final : public Cloneable<Stack> {
public:
    using Cloneable::Cloneable;
    void OnChildrenChanged() override {
        if (auto* view = dynamic_cast<ScrollView*>(Parent())) {
            view->Arrange();
        }
    }
};

ScrollView::ScrollView(std::string widgetName) : Cloneable(std::move(widgetName)) {
    SetCatchesPointer(true);
    content = &Add<Stack>("Content");
}

// Children are cloned by Widget::Clone after this copy, so the content
// pointer is found again when the copied Stack is adopted.
ScrollView::ScrollView(const ScrollView& other)
    : Cloneable(other),
      content(nullptr),
      spacing(other.spacing),
      verticalPosition(other.verticalPosition) {}

Widget& ScrollView::Content() {
    if (content == nullptr) {
        Arrange();
    }
    return *content;
}

void ScrollView::SetSpacing(float pixels) {
    spacing = pixels;
    Arrange();
}

void ScrollView::Arrange() {
    // Placing the children tells us again that they moved.
    if (arranging) {
        return;
    }
    arranging = true;
    ArrangeContent();
    arranging = false;
}

void ScrollView::ArrangeContent() {
    if (content == nullptr) {
        for (const auto& child : Children()) {
            if (auto* stack = dynamic_cast<Stack*>(child.get())) {
                content = stack;
            }
        }
        if (content == nullptr) {
            return;
        }
    }
    float y = 0.0f;
    bool first = true;
    for (const auto& child : content->Children()) {
        if (child->IsDestroyPending()) {
            continue;
        }
        if (!first) {
            y += spacing;
        }
        first = false;
        child->SetPosition(child->Position().x, y);
        y += child->Size().y;
    }
    contentHeight = y;
    ApplyOffset();
}

float ScrollView::Overflow() const {
    return std::max(0.0f, contentHeight - Size().y);
}

void ScrollView::ApplyOffset() {
    content->SetRect(Anchor::TopLeft, 0.0f, -(1.0f - verticalPosition) * Overflow(), Size().x,
                     contentHeight);
}

void ScrollView::SetVerticalPosition(float position) {
    verticalPosition = std::clamp(position, 0.0f, 1.0f);
    Arrange();
}

bool ScrollView::OnDrag(Vec2, Vec2 delta) {
    if (Overflow() <= 0.0f) {
        return true;
    }
    // Dragging the content down shows what is above it.
    SetVerticalPosition(verticalPosition + delta.y / Overflow());
    return true;
}

bool ScrollView::OnWheel(float dy) {
    if (Overflow() > 0.0f) {
        SetVerticalPosition(verticalPosition + dy * kWheelStepPixels / Overflow());
    }
    return true;
}

void ScrollView::OnFocusWithin(const Widget& focused) {
    const float overflow = Overflow();
    if (content == nullptr || overflow <= 0.0f) {
        return;
    }
    const float contentTop = content->CanvasRect().y;
    const Rect target = focused.CanvasRect();
    const float top = target.y - contentTop;
    const float bottom = top + target.h;
    // How far the content's top sits under the view's top edge (0 or less).
    float shift = -(1.0f - verticalPosition) * overflow;
    if (top + shift < 0.0f) {
        shift = -top;
    } else if (bottom + shift > Size().y) {
        shift = Size().y - bottom;
    } else {
        return;
    }
    SetVerticalPosition(1.0f + shift / overflow);
}

}  // namespace engine

/*
 * Keeps a tree in which parents own their children and children point back to their parent. Canvas
 * positions are not stored: CanvasRect works them out through the ancestors at each call, and
 * painting and hit testing both rely on it. Changes climb the parent links to set one dirty flag
 * at the root, which TakeDirty reads and clears. Removal takes two steps: Destroy marks a widget,
 * and RemoveDestroyed, called from above it, later erases it.
 */
#include "platform/widgets/Widget.h"

#include "platform/core/Log.h"
#include "platform/render/Painter.h"

namespace engine {

namespace {

// The fraction of the parent's (and the widget's own) size at which an anchor
// pins the two rectangles together.
Vec2 AnchorPoint(Anchor anchor) {
    switch (anchor) {
        case Anchor::TopLeft:
        case Anchor::Fill:
            return {0.0f, 0.0f};
        case Anchor::Top:
            return {0.5f, 0.0f};
        case Anchor::TopRight:
            return {1.0f, 0.0f};
        case Anchor::Left:
            return {0.0f, 0.5f};
        case Anchor::Centre:
            return {0.5f, 0.5f};
        case Anchor::Right:
            return {1.0f, 0.5f};
        case Anchor::BottomLeft:
            return {0.0f, 1.0f};
        case Anchor::Bottom:
            return {0.5f, 1.0f};
        case Anchor::BottomRight:
            return {1.0f, 1.0f};
    }
    return {0.0f, 0.0f};
}

}  // namespace

Widget::Widget(std::string widgetName) : name(std::move(widgetName)) {}

Widget::~Widget() = default;

// Parent, children and the destroy and dirty flags keep their defaults, so a copy starts detached,
// childless and dirty even when its source was waiting to be destroyed. A new copyable field must
// be added to this list by hand.
Widget::Widget(const Widget& other)
    : name(other.name),
      shown(other.shown),
      anchor(other.anchor),
      offset(other.offset),
      size(other.size),
      catchesPointer(other.catchesPointer),
      focusable(other.focusable),
      focusScope(other.focusScope),
      focusDefault(other.focusDefault),
      log(other.log),
      textSystem(other.textSystem) {}

std::unique_ptr<Widget> Widget::CloneSelf() const {
    // Uses new because the copy constructor is protected, out of reach of make_unique. A derived
    // class that does not override this would be copied as a plain Widget.
    return std::unique_ptr<Widget>(new Widget(*this));
}

std::unique_ptr<Widget> Widget::Clone() const {
    // CloneSelf copies this node alone; adopting the cloned children in order rebuilds the parent
    // links and the drawing order.
    std::unique_ptr<Widget> copy = CloneSelf();
    for (const auto& child : children) {
        copy->Adopt(child->Clone());
    }
    return copy;
}

void Widget::SetShown(bool show) {
    if (shown != show) {
        shown = show;
        MarkDirty();
    }
}

bool Widget::IsShownInTree() const {
    for (const Widget* w = this; w != nullptr; w = w->parent) {
        if (!w->shown) {
            return false;
        }
    }
    return true;
}

void Widget::SetRect(Anchor newAnchor, float x, float y, float w, float h) {
    anchor = newAnchor;
    offset = {x, y};
    size = {w, h};
    // Unlike SetPosition and SetSize, this marks the tree and tells the parent even when the
    // values are the same.
    MarkDirty();
    if (parent != nullptr) {
        parent->OnChildrenChanged();
    }
}

void Widget::SetPosition(float x, float y) {
    if (offset.x != x || offset.y != y) {
        offset = {x, y};
        MarkDirty();
        if (parent != nullptr) {
            parent->OnChildrenChanged();
        }
    }
}

void Widget::SetSize(float w, float h) {
    if (size.x != w || size.y != h) {
        size = {w, h};
        MarkDirty();
        if (parent != nullptr) {
            parent->OnChildrenChanged();
        }
    }
}

Rect Widget::CanvasRect() const {
    const Rect outer =
        parent != nullptr ? parent->CanvasRect() : Rect{0.0f, 0.0f, kCanvasWidth, kCanvasHeight};
    if (anchor == Anchor::Fill) {
        // Offset is the top-left inset, size the bottom-right inset.
        return {outer.x + offset.x, outer.y + offset.y, outer.w - offset.x - size.x,
                outer.h - offset.y - size.y};
    }
    const Vec2 pin = AnchorPoint(anchor);
    // The pinned fraction of the parent minus the same fraction of the widget: centred in a parent
    // at 0 and 1920 wide, a widget 400 wide with offset 10 lands at 960 - 200 + 10 = 770. At a
    // right or bottom anchor a negative offset moves it inward.
    const float x = outer.x + outer.w * pin.x - size.x * pin.x + offset.x;
    const float y = outer.y + outer.h * pin.y - size.y * pin.y + offset.y;
    return {x, y, size.x, size.y};
}

Widget& Widget::Adopt(std::unique_ptr<Widget> child) {
    child->parent = this;
    // Taken before the move empties `child`, which must not be null. The vector holds pointers, so
    // the reference outlives any regrowth.
    Widget& ref = *child;
    children.push_back(std::move(child));
    MarkDirty();
    OnChildrenChanged();
    return ref;
}

Widget* Widget::ChildAt(std::size_t index) const {
    return index < children.size() ? children[index].get() : nullptr;
}

Widget* Widget::FindChild(std::string_view path) const {
    const Widget* node = this;
    std::string_view rest = path;
    while (node != nullptr) {
        const std::size_t slash = rest.find('/');
        // With no slash left, `slash` is npos and the whole rest is taken: "panel/title" yields
        // "panel", then "title". Among siblings of the same name the first added wins.
        const std::string_view part = rest.substr(0, slash);
        const Widget* found = nullptr;
        for (const auto& child : node->children) {
            if (child->name == part) {
                found = child.get();
                break;
            }
        }
        if (found == nullptr) {
            if (Log* treeLog = TreeLog()) {
                treeLog->Error("子ウィジェットが見つかりません: \"" + std::string(path) + "\" (\"" +
                               name + "\" から)");
            }
            return nullptr;
        }
        if (slash == std::string_view::npos) {
            return const_cast<Widget*>(found);
        }
        node = found;
        rest = rest.substr(slash + 1);
    }
    return nullptr;
}

Widget* Widget::FindDescendant(std::string_view wanted, bool shownOnly) {
    // A hidden widget ends the search of its whole branch. Ancestors of the starting widget are
    // not looked at.
    if (shownOnly && !shown) {
        return nullptr;
    }
    if (name == wanted) {
        return this;
    }
    for (const auto& child : children) {
        if (Widget* found = child->FindDescendant(wanted, shownOnly)) {
            return found;
        }
    }
    return nullptr;
}

void Widget::Destroy() {
    // Only a parent's RemoveDestroyed acts on this mark, so a marked root is not erased by it.
    destroyPending = true;
    MarkDirty();
}

void Widget::RemoveDestroyed() {
    const std::size_t before = children.size();
    std::erase_if(children,
                  [](const std::unique_ptr<Widget>& child) { return child->destroyPending; });
    // The size tells whether anything went, so a pass that removes nothing causes no redraw or
    // relayout.
    if (children.size() != before) {
        MarkDirty();
        OnChildrenChanged();
    }
    // Runs after the erase, so only the surviving branches are walked.
    for (const auto& child : children) {
        child->RemoveDestroyed();
    }
}

void Widget::Paint(Painter&, const Rect&, float) const {}

void Widget::PaintTree(Painter& painter, float alpha) const {
    if (!shown) {
        return;
    }
    const Rect rect = CanvasRect();
    const float own = GroupAlpha(alpha);
    // Comes before the clip is pushed, so a widget's own drawing is not cut to its own rectangle.
    Paint(painter, rect, own);
    const bool clip = ClipsChildren() && !children.empty();
    if (clip) {
        painter.PushClip(rect);
    }
    for (const auto& child : children) {
        child->PaintTree(painter, own);
    }
    PaintFront(painter, rect, own);
    if (clip) {
        painter.PopClip();
    }
}

void Widget::OnPointerDown(Vec2) {}

void Widget::OnPointerUp(Vec2, bool) {}

bool Widget::OnDrag(Vec2, Vec2) {
    return false;
}

bool Widget::OnWheel(float) {
    return false;
}

Widget* Widget::HitTest(Vec2 point) {
    if (!shown) {
        return nullptr;
    }
    const bool inside = CanvasRect().Contains(point);
    // Without clipping, a child may lie outside this rectangle and still be hit, so `inside` alone
    // does not end the search.
    if (ClipsChildren() && !inside) {
        return nullptr;
    }
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Widget* hit = (*it)->HitTest(point)) {
            return hit;
        }
    }
    if (catchesPointer && inside) {
        return this;
    }
    return nullptr;
}

void Widget::MarkDirty() {
    // The flag has to land on the topmost widget, since TakeDirty reads only the one it is called
    // on. In a detached branch that is the branch's own top.
    Widget* root = this;
    while (root->parent != nullptr) {
        root = root->parent;
    }
    root->dirty = true;
}

bool Widget::TakeDirty() {
    const bool was = dirty;
    dirty = false;
    return was;
}

Log* Widget::TreeLog() const {
    // The nearest log wins, so one set lower in the tree overrides the root's for that branch.
    for (const Widget* w = this; w != nullptr; w = w->parent) {
        if (w->log != nullptr) {
            return w->log;
        }
    }
    return nullptr;
}

TextSystem* Widget::TreeTextSystem() const {
    for (const Widget* w = this; w != nullptr; w = w->parent) {
        if (w->textSystem != nullptr) {
            return w->textSystem;
        }
    }
    return nullptr;
}

}  // namespace engine

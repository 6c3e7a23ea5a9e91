#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

namespace engine {

class Log;
class Painter;
class TextSystem;

// Where a widget's rectangle hangs in its parent's: the same point of both
// rectangles is pinned together, then moved by the offset. `Fill` stretches
// the widget over the parent, the offset and size acting as insets.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Fill,
};

// The widget tree.
//
// Promises:
// - A widget owns its children; children are drawn after (in front of) their
//   parent and of earlier siblings, and hit testing walks the same order
//   backwards, so the front-most widget is asked first.
// - A hidden widget is neither drawn nor given input, and neither are its
//   children.
// - Every change that alters what is drawn marks the tree dirty, so a frame
//   in which nothing changed draws nothing.
// - Destroy() is deferred: the widget stays in the tree until the end of the
//   frame (the scene's safe point), then goes with its children.
// - Lookups by name are checked: a missing child writes one log line naming
//   where the search began, and returns null.
// - Keyboard focus: a screen marks the widgets the focus may rest on
//   (buttons and sliders are focusable from birth) and the layers that hold
//   the focus while shown (modal panels, menus); FocusNavigator does the rest.
class Widget {
public:
    explicit Widget(std::string name = {});
    virtual ~Widget();
    Widget& operator=(const Widget&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    bool IsShown() const { return shown; }
    void SetShown(bool show);
    // Shown, and every ancestor shown too.
    bool IsShownInTree() const;

    // Layout, in the parent's coordinates.
    void SetRect(Anchor anchor, float x, float y, float w, float h);
    void SetPosition(float x, float y);
    void SetSize(float w, float h);
    Anchor GetAnchor() const { return anchor; }
    Vec2 Position() const { return offset; }
    Vec2 Size() const { return size; }
    // The widget's rectangle on the canvas.
    Rect CanvasRect() const;

    // Whether the widget catches the pointer (and so hides what lies under it).
    bool CatchesPointer() const { return catchesPointer; }
    void SetCatchesPointer(bool catches) { catchesPointer = catches; }

    // Keyboard focus. A focusable widget may take the focus while it is shown
    // and, for widgets that can be disabled, enabled.
    bool IsFocusable() const { return focusable; }
    void SetFocusable(bool takes) { focusable = takes; }
    virtual bool CanTakeFocus() const { return focusable && IsShownInTree(); }
    // A focus scope keeps the focus among its own widgets while it stands in
    // front: a panel, a popup, a menu.
    bool IsFocusScope() const { return focusScope; }
    void SetFocusScope(bool scope) { focusScope = scope; }
    // Where the focus lands when it comes into the scope afresh, instead of
    // its first widget: the safe answer of a question.
    bool IsFocusDefault() const { return focusDefault; }
    void SetFocusDefault(bool first) { focusDefault = first; }
    // What Enter does to the focused widget; false when it does nothing.
    virtual bool OnFocusPress() { return false; }
    // What left (-1) and right (+1) do to the focused widget; false when
    // they move the focus instead.
    virtual bool OnFocusStep(int) { return false; }
    // The focus came to `focused`, somewhere under this widget: a view that
    // shows part of its content brings it into view.
    virtual void OnFocusWithin(const Widget&) {}

    // Children.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        Adopt(std::move(child));
        return ref;
    }
    Widget& Adopt(std::unique_ptr<Widget> child);
    const std::vector<std::unique_ptr<Widget>>& Children() const { return children; }
    Widget* Parent() const { return parent; }
    std::size_t ChildCount() const { return children.size(); }
    Widget* ChildAt(std::size_t index) const;

    // A direct child by name, or a path of names separated by '/'.
    Widget* FindChild(std::string_view path) const;
    template <class T>
    T* FindChild(std::string_view path) const {
        return dynamic_cast<T*>(FindChild(path));
    }
    // The first widget of that name in drawing order, this one included;
    // unchecked (no log line), for tests and scripted input.
    Widget* FindDescendant(std::string_view wanted, bool shownOnly = false);

    // A deep copy of this widget and its children, not yet in any tree.
    std::unique_ptr<Widget> Clone() const;

    void Destroy();
    bool IsDestroyPending() const { return destroyPending; }
    // Removes children marked with Destroy(), at any depth. Called by the
    // scene at the end of the frame.
    void RemoveDestroyed();

    // Drawing; `alpha` is the product of the group faders above.
    virtual void Paint(Painter& painter, const Rect& rect, float alpha) const;
    void PaintTree(Painter& painter, float alpha) const;
    // Drawn in front of the children, inside the same clip.
    virtual void PaintFront(Painter&, const Rect&, float) const {}
    // The alpha this widget hands to its own drawing and its children.
    virtual float GroupAlpha(float alpha) const { return alpha; }
    // Whether children are cut to this widget's rectangle, for drawing and
    // for the pointer alike.
    virtual bool ClipsChildren() const { return false; }

    // Pointer input, in canvas coordinates. The widget that caught a press
    // gets its release; `inside` tells whether the pointer is still over it.
    virtual void OnPointerDown(Vec2 point);
    virtual void OnPointerUp(Vec2 point, bool inside);
    // A drag or a wheel turn is offered to the pressed widget and then to its
    // ancestors until one takes it.
    virtual bool OnDrag(Vec2 point, Vec2 delta);
    virtual bool OnWheel(float dy);
    // Whether this widget, when caught, turns its press into a drag once the
    // pointer moves (scroll views, sliders).
    virtual bool TakesDrags() const { return false; }

    // The front-most shown widget under `point` that catches the pointer.
    Widget* HitTest(Vec2 point);

    // Called after a child was added, removed, moved or resized.
    virtual void OnChildrenChanged() {}

    // Dirty tracking for the whole tree, kept at the root.
    void MarkDirty();
    bool TakeDirty();

    // Where checked lookups write; set on the root, inherited by the tree.
    void SetLog(Log* treeLog) { log = treeLog; }
    // What text labels draw with; set on the root, inherited by the tree.
    void SetTextSystem(TextSystem* treeTextSystem) { textSystem = treeTextSystem; }

protected:
    Widget(const Widget& other);
    virtual std::unique_ptr<Widget> CloneSelf() const;
    Log* TreeLog() const;
    TextSystem* TreeTextSystem() const;

private:
    std::string name;
    bool shown = true;
    Anchor anchor = Anchor::TopLeft;
    Vec2 offset;
    Vec2 size;
    bool catchesPointer = false;
    bool focusable = false;
    bool focusScope = false;
    bool focusDefault = false;
    bool destroyPending = false;
    bool dirty = true;
    Widget* parent = nullptr;
    Log* log = nullptr;
    TextSystem* textSystem = nullptr;
    std::vector<std::unique_ptr<Widget>> children;
};

// Shows or hides a widget a scene may lack; without one, does nothing.
inline void ShowIfPresent(Widget* widget, bool show) {
    if (widget != nullptr) {
        widget->SetShown(show);
    }
}

// Gives a widget class its Clone() from its copy constructor.
template <class Derived, class Base = Widget>
class Cloneable : public Base {
public:
    using Base::Base;

protected:
    Cloneable(const Cloneable&) = default;
    std::unique_ptr<Widget> CloneSelf() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

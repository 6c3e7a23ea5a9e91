#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Widget;

// Which widgets the keyboard focus may rest on, and in what order.
//
// The scope in front is the last shown focus scope in drawing order that
// either catches the pointer (so it shields what lies behind it, holding a
// button or not) or holds something focusable; with none, the root itself.
// A scope's focusable widgets are those that can take the focus now, under
// it but not under a scope nested in it, in reading order: row by row from
// the top, left to right within a row. A widget joins a row when its middle
// lies within the height of the row's first widget.
Widget& FrontFocusScope(Widget& root);

class FocusOrder {
public:
    explicit FocusOrder(const Widget& scope);

    bool Empty() const { return items.empty(); }
    const std::vector<Widget*>& Widgets() const { return items; }
    bool Contains(const Widget* widget) const;

    Widget* First() const { return items.empty() ? nullptr : items.front(); }
    Widget* Last() const { return items.empty() ? nullptr : items.back(); }
    // The first widget marked as the scope's default, else the first.
    Widget* Default() const;
    // The widget `steps` places on in reading order, wrapping at the ends;
    // the first (or last) one when `from` is not in the order.
    Widget* Step(const Widget* from, int steps) const;
    // The widget of the row above (-1) or below (+1), wrapping from the last
    // row to the first, nearest to `from` across; with one row, the previous
    // or next widget.
    Widget* Row(const Widget* from, int direction) const;

private:
    std::size_t IndexOf(const Widget* widget) const;

    std::vector<Widget*> items;
    std::vector<std::size_t> rowOf;
    std::size_t rowCount = 0;
};

}  // namespace engine

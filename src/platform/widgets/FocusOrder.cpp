/*
 * Works out which widgets the keyboard focus can visit in one scope and how it steps between them.
 * FrontFocusScope walks the tree to pick the scope. A FocusOrder built on that scope then gathers
 * its widgets, sorts them by canvas position and cuts them into rows, and the stepping methods
 * work on that list. The order is a snapshot of raw pointers, so it must be rebuilt once widgets
 * are moved, hidden or destroyed.
 */
#include "platform/widgets/FocusOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/widgets/Widget.h"

namespace engine {

namespace {

// Looks only below `widget`, never at the widget itself, and stops at nested scopes, whose
// contents count for them alone.
bool HoldsFocusable(const Widget& widget) {
    for (const auto& child : widget.Children()) {
        if (child->IsShown() && !child->IsFocusScope() &&
            (child->CanTakeFocus() || HoldsFocusable(*child))) {
            return true;
        }
    }
    return false;
}

void CollectScopes(Widget& widget, std::vector<Widget*>& scopes) {
    if (!widget.IsShown()) {
        return;
    }
    if (widget.IsFocusScope()) {
        // A parent is pushed before its children, so a nested scope comes later in the list than
        // the one around it.
        scopes.push_back(&widget);
    }
    for (const auto& child : widget.Children()) {
        CollectScopes(*child, scopes);
    }
}

void CollectFocusable(const Widget& widget, std::vector<Widget*>& out) {
    for (const auto& child : widget.Children()) {
        if (!child->IsShown() || child->IsFocusScope()) {
            continue;
        }
        if (child->CanTakeFocus()) {
            out.push_back(child.get());
        }
        CollectFocusable(*child, out);
    }
}

}  // namespace

Widget& FrontFocusScope(Widget& root) {
    std::vector<Widget*> scopes;
    CollectScopes(root, scopes);
    // Searching from the back finds the scope drawn last; an empty one that lets the pointer
    // through is passed over.
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
        if ((*it)->CatchesPointer() || HoldsFocusable(**it)) {
            return **it;
        }
    }
    return root;
}

FocusOrder::FocusOrder(const Widget& scope) {
    // The collecting below checks only descendants, so a hidden scope or ancestor has to be caught
    // here.
    if (!scope.IsShownInTree()) {
        return;
    }
    std::vector<Widget*> found;
    CollectFocusable(scope, found);
    std::vector<std::pair<Widget*, Rect>> placed;
    placed.reserve(found.size());
    for (Widget* widget : found) {
        placed.emplace_back(widget, widget->CanvasRect());
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        return a.second.y != b.second.y ? a.second.y < b.second.y : a.second.x < b.second.x;
    });
    for (std::size_t first = 0; first < placed.size();) {
        const Rect head = placed[first].second;
        std::size_t end = first + 1;
        // A row starting at y 100 with height 40 takes widgets whose middle is above 140; the
        // first at 140 or lower starts the next row.
        while (end < placed.size() && placed[end].second.Centre().y < head.y + head.h) {
            ++end;
        }
        // The first sort went by top edge, so neighbours a few pixels apart in height may still be
        // out of order across.
        std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(first),
                         placed.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const auto& a, const auto& b) { return a.second.x < b.second.x; });
        for (std::size_t i = first; i < end; ++i) {
            items.push_back(placed[i].first);
            rowOf.push_back(rowCount);
        }
        ++rowCount;
        first = end;
    }
}

std::size_t FocusOrder::IndexOf(const Widget* widget) const {
    const auto it = std::find(items.begin(), items.end(), widget);
    return static_cast<std::size_t>(it - items.begin());
}

Widget* FocusOrder::Default() const {
    const auto it = std::find_if(items.begin(), items.end(),
                                 [](const Widget* w) { return w->IsFocusDefault(); });
    return it != items.end() ? *it : First();
}

bool FocusOrder::Contains(const Widget* widget) const {
    return widget != nullptr && IndexOf(widget) < items.size();
}

Widget* FocusOrder::Step(const Widget* from, int steps) const {
    if (items.empty()) {
        return nullptr;
    }
    const std::size_t index = IndexOf(from);
    if (index == items.size()) {
        return steps < 0 ? Last() : First();
    }
    const auto count = static_cast<long>(items.size());
    // The remainder can be negative, hence the added count: from index 0 of 5, one step back gives
    // (-1 + 5) % 5 = 4.
    const long next = ((static_cast<long>(index) + steps) % count + count) % count;
    return items[static_cast<std::size_t>(next)];
}

Widget* FocusOrder::Row(const Widget* from, int direction) const {
    const std::size_t index = IndexOf(from);
    if (rowCount <= 1 || index == items.size()) {
        return Step(from, direction);
    }
    const auto rows = static_cast<long>(rowCount);
    const auto target = static_cast<std::size_t>(
        ((static_cast<long>(rowOf[index]) + direction) % rows + rows) % rows);
    const float across = from->CanvasRect().Centre().x;
    Widget* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (rowOf[i] != target) {
            continue;
        }
        const float distance = std::fabs(items[i]->CanvasRect().Centre().x - across);
        // The strict comparison lets the widget earlier in reading order win a tie.
        if (distance < bestDistance) {
            best = items[i];
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace engine

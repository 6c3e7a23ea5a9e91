#pragma once

#include "platform/widgets/Widget.h"

namespace engine {

// Lays its children out in pages of rows and columns of equal cells, in the
// order they were added, and shows one page at a time: the children of the
// other pages are hidden. Children that come or go are laid out again at
// once, so a grid filled from a template needs no placing by hand.
class PagedGrid : public Cloneable<PagedGrid> {
public:
    using Cloneable::Cloneable;

    void SetCells(int columns, int rows, Vec2 cellSize, Vec2 spacing);
    void ShowPage(int page);
    int Page() const { return page; }
    int PageCount() const;
    // The page a child at `index` (in adding order) is on.
    int PageOf(int index) const;

    void OnChildrenChanged() override { Arrange(); }

private:
    void Arrange();
    int PerPage() const { return columns * rows; }

    int columns = 1;
    int rows = 1;
    Vec2 cell{100.0f, 100.0f};
    Vec2 gap;
    int page = 0;
    bool arranging = false;
};

}  // namespace engine

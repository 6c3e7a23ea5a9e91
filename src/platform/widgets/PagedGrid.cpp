/*
 * Places each child in its cell and shows only those on the current page. Changes to the cells,
 * the page or the children all lead to Arrange, which recomputes every child from its index.
 */
#include "platform/widgets/PagedGrid.h"

#include <algorithm>

namespace engine {

void PagedGrid::SetCells(int columnCount, int rowCount, Vec2 cellSize, Vec2 spacing) {
    // At least one of each keeps PerPage() above zero, since it is used as a divisor.
    columns = std::max(columnCount, 1);
    rows = std::max(rowCount, 1);
    cell = cellSize;
    gap = spacing;
    Arrange();
}

void PagedGrid::ShowPage(int newPage) {
    page = std::clamp(newPage, 0, std::max(PageCount() - 1, 0));
    Arrange();
}

int PagedGrid::PageCount() const {
    const int count = static_cast<int>(ChildCount());
    // Rounds up: 7 children at 6 per page give (7 + 5) / 6 = 2 pages.
    return (count + PerPage() - 1) / PerPage();
}

int PagedGrid::PageOf(int index) const {
    return index / PerPage();
}

void PagedGrid::Arrange() {
    if (arranging) {
        return;  // placing a child reports back here
    }
    arranging = true;
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        Widget& child = *ChildAt(i);
        const int index = static_cast<int>(i);
        // With 3 columns and 2 rows, child 7 has place 1 on page 1: second column, first row.
        const int onPage = index % PerPage();
        const float x = static_cast<float>(onPage % columns) * (cell.x + gap.x);
        const float y = static_cast<float>(onPage / columns) * (cell.y + gap.y);
        child.SetRect(Anchor::TopLeft, x, y, cell.x, cell.y);
        child.SetShown(PageOf(index) == page);
    }
    arranging = false;
}

}  // namespace engine

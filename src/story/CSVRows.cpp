/*
 * Turns row and cell numbers into views of one shared buffer through two tables of ends, where
 * each start is the end before it.
 */
#include "story/CSVRows.h"

namespace yonkai {

CSVRows::CSVRows(std::initializer_list<std::initializer_list<std::u16string_view>> rows) {
    for (const auto& row : rows) {
        for (const std::u16string_view cell : row) {
            AppendToCell(cell);
            EndCell();
        }
        EndRow();
    }
}

std::u16string_view CSVRows::Row::operator[](std::size_t index) const {
    const std::size_t cell = firstCell + index;
    const std::size_t start = rows->CellStart(cell);
    return std::u16string_view(rows->text).substr(start, rows->cellEnds[cell] - start);
}

CSVRows::Row CSVRows::operator[](std::size_t index) const {
    return Row(*this, RowStart(index), rowEnds[index]);
}

// Equal text is not enough: one cell "ab" and two cells "a" and "b" differ only in cellEnds.
bool operator==(const CSVRows& a, const CSVRows& b) {
    return a.text == b.text && a.cellEnds == b.cellEnds && a.rowEnds == b.rowEnds;
}

}  // namespace yonkai

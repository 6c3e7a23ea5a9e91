#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace yonkai {

// Walks anything indexable by position (rows of the table, cells of a row),
// giving each element by value.
template <class Owner, class Value>
class IndexIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Value;

    IndexIterator() = default;
    IndexIterator(const Owner* owner, std::size_t at) : items(owner), index(at) {}
    Value operator*() const { return (*items)[index]; }
    IndexIterator& operator++() {
        ++index;
        return *this;
    }
    IndexIterator operator++(int) {
        IndexIterator before = *this;
        ++index;
        return before;
    }
    friend bool operator==(const IndexIterator& a, const IndexIterator& b) {
        return a.index == b.index;
    }

private:
    const Owner* items = nullptr;
    std::size_t index = 0;
};

// The rows of cells a comma-separated text was split into, kept compactly:
// the text of every cell end to end in one buffer, and where each cell and
// each row ends. A whole script is a handful of allocations instead of one
// per cell. Cells are views into the rows and live as long as they do.
//
// Reads like a vector of rows of strings (size, [], range-for, ==), so
// callers and tests need not know how it is stored.
class CSVRows {
public:
    class Row {
    public:
        using Iterator = IndexIterator<Row, std::u16string_view>;

        std::size_t size() const { return lastCell - firstCell; }
        bool empty() const { return size() == 0; }
        std::u16string_view operator[](std::size_t index) const;
        std::u16string_view front() const { return (*this)[0]; }
        Iterator begin() const { return {this, 0}; }
        Iterator end() const { return {this, size()}; }

    private:
        friend class CSVRows;
        Row(const CSVRows& owner, std::size_t first, std::size_t last)
            : rows(&owner), firstCell(first), lastCell(last) {}

        const CSVRows* rows;
        std::size_t firstCell;
        std::size_t lastCell;
    };

    CSVRows() = default;
    // Rows written out, for tests and tools.
    CSVRows(std::initializer_list<std::initializer_list<std::u16string_view>> rows);

    std::size_t size() const { return rowEnds.size(); }
    bool empty() const { return rowEnds.empty(); }
    Row operator[](std::size_t index) const;

    using Iterator = IndexIterator<CSVRows, Row>;
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    friend bool operator==(const CSVRows& a, const CSVRows& b);

    // Building, cell by cell and row by row.
    void Reserve(std::size_t units, std::size_t cells) {
        text.reserve(units);
        cellEnds.reserve(cells);
    }
    void AppendToCell(std::u16string_view units) { text.append(units); }
    void AppendToCell(char16_t unit) { text.push_back(unit); }
    void EndCell() { cellEnds.push_back(static_cast<std::uint32_t>(text.size())); }
    void EndRow() { rowEnds.push_back(static_cast<std::uint32_t>(cellEnds.size())); }
    // Whether the row being built has no finished cell yet, and whether the
    // cell being built has no text yet.
    bool RowBeingBuiltIsEmpty() const { return cellEnds.size() == RowStart(rowEnds.size()); }
    bool CellBeingBuiltIsEmpty() const { return text.size() == CellStart(cellEnds.size()); }

private:
    std::size_t RowStart(std::size_t row) const { return row == 0 ? 0 : rowEnds[row - 1]; }
    std::size_t CellStart(std::size_t cell) const { return cell == 0 ? 0 : cellEnds[cell - 1]; }

    std::u16string text;
    std::vector<std::uint32_t> cellEnds;  // one past each cell's last unit in `text`
    std::vector<std::uint32_t> rowEnds;   // one past each row's last cell in `cellEnds`
};

}  // namespace yonkai

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "story/CSVRows.h"

namespace yonkai {

using CSVRow = CSVRows::Row;

// Splits the whole text of a comma-separated resource into rows of cells,
// scanning UTF-16 units; only comma, double quote, CR and LF are special.
// Knows neither file format that uses it, keeps no state between calls and
// fails on no text.
//
// The rules, which the game's scripts were written against:
// - a quote opens a quoted part anywhere in a cell (after unquoted text too);
//   inside it commas and line breaks are text and "" is one quote; text after
//   the closing quote goes on in the same cell;
// - a line ends at CR LF, CR or LF; white space (Unicode's) at the start of
//   the next line is dropped, so blank lines give no rows, while white space
//   at the very start of the text stays;
// - cells are never trimmed; a line ending in a comma has an empty last cell;
//   every row has at least one cell;
// - a line break that ends the text adds nothing; a last unit that is white
//   space on a line of its own adds nothing.
class CSVReader {
public:
    CSVRows ParseCSV(std::u16string_view src) const;

    // As above; `rowLines` receives, for each row, the line of the text
    // (from 1) on which the row begins, for messages to script authors.
    CSVRows ParseCSV(std::u16string_view src, std::vector<int>& rowLines) const;

private:
    // None is never entered; scanning starts OutQuote.
    enum class ParsingMode : std::int32_t { None = 0, OutQuote = 1, InQuote = 2 };

    static CSVRows Scan(std::u16string_view src, std::vector<int>* rowLines);
};

}  // namespace yonkai

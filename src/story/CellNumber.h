#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace yonkai {

// Reads a number cell of a script or the map table: a decimal integer of
// ASCII digits with an optional leading sign, and spaces, tabs and line
// breaks before and after it. Nothing when the cell holds anything else or
// the number does not fit 32 bits.
std::optional<int> ParseCellInt(std::u16string_view cell);

// A cell in double quotes for a message to an author, cut short when long:
// enough to recognise it, never a flood (a quote left open can swallow the
// rest of a file into one cell).
std::string QuoteCell(std::u16string_view cell);

}  // namespace yonkai

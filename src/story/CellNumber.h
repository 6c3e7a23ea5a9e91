#pragma once

#include <optional>
#include <string_view>

namespace yonkai {

// Reads a number cell of a script or the map table: a decimal integer of
// ASCII digits with an optional leading sign, and spaces, tabs and line
// breaks before and after it. Nothing when the cell holds anything else or
// the number does not fit 32 bits.
std::optional<int> ParseCellInt(std::u16string_view cell);

}  // namespace yonkai

/*
 * Reads an int from what lies between a cell's blank ends, and quotes the start of a cell for
 * messages.
 */
#include "story/CellNumber.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/text/Utf.h"

namespace yonkai {

namespace {

constexpr std::size_t kQuotedCellUnits = 40;

bool IsBlank(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

}  // namespace

std::optional<int> ParseCellInt(std::u16string_view cell) {
    std::size_t begin = 0;
    std::size_t end = cell.size();
    while (begin < end && IsBlank(cell[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(cell[end - 1])) {
        --end;
    }
    bool negative = false;
    if (begin < end && (cell[begin] == u'+' || cell[begin] == u'-')) {
        negative = cell[begin] == u'-';
        ++begin;
    }
    // Catches a blank cell and a lone sign, which the loop below would let through as 0.
    if (begin == end) {
        return std::nullopt;
    }
    // Kept as a magnitude below 2^31 + 1, so the most negative int fits too.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t magnitude = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const char16_t c = cell[i];
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - u'0');
        // Tested after each digit, so the 64-bit product starts from at most 2^31 and cannot
        // overflow, however long the cell.
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    // 2147483648 gets through the loop but fits only with a minus sign.
    if (!negative && magnitude == limit) {
        return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

std::string QuoteCell(std::u16string_view cell) {
    std::size_t cut = std::min(cell.size(), kQuotedCellUnits);
    // A pair lying across units 40 and 41 is left out altogether, so 39 units remain.
    if (cut < cell.size() && cell[cut - 1] >= 0xD800 && cell[cut - 1] <= 0xDBFF) {
        --cut;  // keep a surrogate pair whole
    }
    std::string quoted = "\"";
    quoted += engine::ToUtf8(cell.substr(0, cut));
    quoted += cut < cell.size() ? "…\"" : "\"";
    return quoted;
}

}  // namespace yonkai

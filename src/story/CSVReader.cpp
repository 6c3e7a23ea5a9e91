#include "story/CSVReader.h"

namespace yonkai {

namespace {

constexpr char16_t kQuote = u'"';
constexpr char16_t kComma = u',';
constexpr char16_t kCR = u'\r';
constexpr char16_t kLF = u'\n';

// The white-space class of Unicode-aware regular expressions: U+0009 to
// U+000D, U+0085 and the categories Zs, Zl and Zp.
bool IsWhiteSpace(char16_t c) {
    if (c <= 0x20) {
        return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    }
    if (c < 0x85) {
        return false;
    }
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// All four special units sort at or below the comma, so nearly every unit
// of a script (kana, kanji, letters) is cleared by the first comparison.
bool IsSpecialOutsideQuotes(char16_t c) {
    return c <= kComma && (c == kComma || c == kQuote || c == kCR || c == kLF);
}

// Gives the text line (from 1) of increasing positions, counting CR LF, CR
// and LF as one break each.
class LineCounter {
public:
    explicit LineCounter(std::u16string_view text) : src(text) {}

    int LineAt(std::size_t position) {
        for (; cursor < position; ++cursor) {
            const char16_t c = src[cursor];
            if (c == kLF || (c == kCR && (cursor + 1 >= src.size() || src[cursor + 1] != kLF))) {
                ++line;
            }
        }
        return line;
    }

private:
    std::u16string_view src;
    std::size_t cursor = 0;
    int line = 1;
};

}  // namespace

CSVRows CSVReader::ParseCSV(std::u16string_view src) const {
    return Scan(src, nullptr);
}

CSVRows CSVReader::ParseCSV(std::u16string_view src, std::vector<int>& rowLines) const {
    rowLines.clear();
    return Scan(src, &rowLines);
}

CSVRows CSVReader::Scan(std::u16string_view src, std::vector<int>* rowLines) {
    CSVRows result;
    // Cells never hold more than the text; a cell per eight units is about
    // what the game's scripts have.
    result.Reserve(src.size(), src.size() / 8);
    ParsingMode mode = ParsingMode::OutQuote;
    bool skipWhiteSpace = false;
    LineCounter lines(src);
    bool rowBegun = false;
    int rowLine = 1;

    auto addRow = [&] {
        result.EndCell();
        result.EndRow();
        if (rowLines != nullptr) {
            rowLines->push_back(rowLine);
        }
        rowBegun = false;
    };

    const std::size_t size = src.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char16_t c = src[i];
        if (skipWhiteSpace && IsWhiteSpace(c)) {
            continue;
        }
        if (rowLines != nullptr && !rowBegun) {
            rowLine = lines.LineAt(i);
            rowBegun = true;
        }
        const std::size_t last = size - 1;
        if (i == last) {
            if (mode == ParsingMode::InQuote) {
                if (c != kQuote) {
                    result.AppendToCell(c);
                }
                addRow();
            } else if (c == kComma) {
                result.EndCell();
                addRow();
            } else if (c == kCR || c == kLF) {
                if (!result.RowBeingBuiltIsEmpty() || !result.CellBeingBuiltIsEmpty()) {
                    addRow();
                }
            } else if (!(IsWhiteSpace(c) && result.RowBeingBuiltIsEmpty() &&
                         result.CellBeingBuiltIsEmpty())) {
                result.AppendToCell(c);
                addRow();
            }
            break;
        }
        const char16_t next = src[i + 1];
        if (mode == ParsingMode::InQuote) {
            if (c == kQuote) {
                if (next == kQuote) {
                    result.AppendToCell(kQuote);
                    ++i;
                } else {
                    mode = ParsingMode::OutQuote;
                }
            } else {
                // A run of plain text goes into the cell at once; the unit
                // that ends it (or the text's last unit) is handled above.
                std::size_t end = i + 1;
                while (end < last && src[end] != kQuote) {
                    ++end;
                }
                result.AppendToCell(src.substr(i, end - i));
                i = end - 1;
            }
            skipWhiteSpace = false;
            continue;
        }
        if (c == kQuote) {
            mode = ParsingMode::InQuote;
            skipWhiteSpace = false;
        } else if (c == kComma) {
            result.EndCell();
            // Runs of empty cells are most of a script line; close them here
            // rather than going round the loop for each. The text's last
            // unit is left to the rule above.
            while (i + 1 < last && src[i + 1] == kComma) {
                result.EndCell();
                ++i;
            }
            skipWhiteSpace = false;
        } else if (c == kCR || c == kLF) {
            if (c == kCR && next == kLF) {
                ++i;
            }
            addRow();
            skipWhiteSpace = true;
        } else {
            std::size_t end = i + 1;
            while (end < last && !IsSpecialOutsideQuotes(src[end])) {
                ++end;
            }
            result.AppendToCell(src.substr(i, end - i));
            i = end - 1;
            skipWhiteSpace = false;
        }
    }
    return result;
}

}  // namespace yonkai

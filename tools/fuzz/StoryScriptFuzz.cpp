// libFuzzer target over the CSV reader and the row-to-record conversion.
// The first input byte picks how the rest becomes UTF-16: decoded as UTF-8
// (what a script file gives) or taken as raw little-endian code units (so
// lone surrogates and every special unit reach the reader directly).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/text/Utf.h"
#include "story/CSVReader.h"
#include "story/StoryScript.h"

namespace {

std::u16string AsCodeUnits(const std::uint8_t* data, std::size_t size) {
    std::u16string units;
    units.reserve(size / 2);
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
    return units;
}

void CheckRows(std::u16string_view text, const yonkai::CSVRows& rows,
               const std::vector<int>& rowLines) {
    // Every row has a cell, each row has its line, and no cell can hold more
    // than the text did.
    if (rows.size() != rowLines.size()) {
        std::abort();
    }
    int previousLine = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].empty() || rowLines[r] < previousLine || rowLines[r] < 1) {
            std::abort();
        }
        previousLine = rowLines[r];
        for (const std::u16string_view cell : rows[r]) {
            if (cell.size() > text.size()) {
                std::abort();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool rawUnits = (data[0] & 1) != 0;
    const std::u16string text =
        rawUnits
            ? AsCodeUnits(data + 1, size - 1)
            : engine::ToUtf16(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

    const yonkai::CSVReader reader;
    std::vector<int> rowLines;
    const yonkai::CSVRows rows = reader.ParseCSV(text, rowLines);
    CheckRows(text, rows, rowLines);
    if (reader.ParseCSV(text) != rows) {
        std::abort();
    }

    engine::Log log;
    const auto lines = yonkai::ReadStoryLines(text, reader, "CSVdata/Fuzz", log);
    if (lines.size() > rows.size()) {
        std::abort();
    }
    return 0;
}

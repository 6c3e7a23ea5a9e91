/*
 * Turns the map CSV into one array of sections per map, appending rows in file order, so a map's
 * number is the count of rows accepted before it.
 */
#include "map/MapTable.h"

#include <string>

#include "platform/core/Log.h"
#include "story/CellNumber.h"

namespace yonkai {

namespace {

constexpr std::size_t kCellCount = 1 + kRoomCount;  // the label, then one cell per room

}  // namespace

std::vector<RoomSections> ReadMapTable(std::u16string_view text, const CSVReader& reader,
                                       std::string_view sourceName, engine::Log& log) {
    std::vector<int> rowLines;
    const CSVRows rows = reader.ParseCSV(text, rowLines);
    std::vector<RoomSections> table;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CSVRow row = rows[r];
        // A skipped row leaves the table's size alone: with one map read, the next labelled row is
        // still map 1.
        if (row.front().empty()) {
            continue;
        }
        const std::string where = std::string(sourceName) + ":" + std::to_string(rowLines[r]) +
                                  ": 地図 " + std::to_string(table.size());
        if (row.size() < kCellCount) {
            log.Error(where + " の行はセルが " + std::to_string(row.size()) +
                      " 個しかありません (" + std::to_string(kCellCount) +
                      " 個必要)。ここから先の地図は読みません");
            // Skipping the row instead would move every later map down one number.
            return table;
        }
        RoomSections sections{};
        for (std::size_t room = 0; room < sections.size(); ++room) {
            // Cell 0 is the label, so room 0 reads cell 1 and room 54 reads cell 55.
            const std::u16string_view cell = row[room + 1];
            const std::optional<int> section = ParseCellInt(cell);
            if (!section) {
                log.Error(where + " のセル " + std::to_string(room + 1) + " (" +
                          std::string(NameOf(static_cast<Room>(room))) + ") " + QuoteCell(cell) +
                          " は整数ではありません。ここから先の地図は読みません");
                return table;
            }
            sections[room] = *section;
        }
        // Added only once all cells are read, so a bad cell leaves no half-filled map behind.
        table.push_back(sections);
    }
    return table;
}

}  // namespace yonkai

/*
 * Gives every room a rectangle and a label on the plan, from a CSV where it can and from a grid
 * where it can't. ReadRoomLayout logs and skips a row it can't use, and records the rooms it did
 * place in a bitset. PlaceTheRest then fills in the others, so the layout comes back complete even
 * when the table is missing.
 */
#include "map/RoomLayout.h"

#include <bitset>

#include "map/RoomText.h"
#include "platform/core/Log.h"
#include "platform/text/Utf.h"
#include "story/CellNumber.h"

namespace yonkai {

namespace {

// The order of the cells in a row. kColumnCount comes last and so equals the number of cells a row
// must have.
enum Column : std::size_t { kName, kFloor, kX, kY, kW, kH, kLabel, kColumnCount };

// The grid that places rooms the table does not.
constexpr int kGridColumns = 5;
constexpr float kGridMargin = 20.0f;
// Each cell includes the gap to its right, so one margin is taken off for the left edge; the fifth
// column then ends one margin short of the plan's right edge.
constexpr float kGridCellWidth = (kPlanWidth - kGridMargin) / kGridColumns;
constexpr float kGridCellHeight = 150.0f;

// The spelling must match the enum's exactly, Libraly included.
std::optional<Room> RoomNamed(std::u16string_view name) {
    const std::string utf8 = engine::ToUtf8(name);
    for (int value = 0; value < kRoomCount; ++value) {
        if (NameOf(static_cast<Room>(value)) == utf8) {
            return static_cast<Room>(value);
        }
    }
    return std::nullopt;
}

// A rectangle may touch the plan's edges, but an empty or negative size is refused.
bool OnPlan(const engine::Rect& r) {
    return r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= kPlanWidth &&
           r.y + r.h <= kPlanHeight;
}

// The name without the brackets the popup shows it in.
std::string PlainName(Room room) {
    std::string name(RoomTextOf(room).name);
    for (const std::string_view bracket : {"【", "】"}) {
        // Searches again after each erase until none is left. The size is in bytes, three for each
        // of these brackets in UTF-8.
        for (std::size_t at = name.find(bracket); at != std::string::npos;
             at = name.find(bracket)) {
            name.erase(at, bracket.size());
        }
    }
    return name;
}

// Fills in the rooms not placed yet, floor by floor, in room order.
void PlaceTheRest(RoomLayout& layout, const std::bitset<kRoomCount>& placed) {
    // Each floor has a grid of its own, and only unplaced rooms take a slot. The eighth such room
    // on a floor gets slot 7: column 2, row 1, so its y is 20 + 150 = 170.
    std::array<int, kFloorCount> used{};
    for (int value = 0; value < kRoomCount; ++value) {
        if (placed[static_cast<std::size_t>(value)]) {
            continue;
        }
        const auto room = static_cast<Room>(value);
        const int slot = used[static_cast<std::size_t>(FloorOf(room))]++;
        const float x = kGridMargin + static_cast<float>(slot % kGridColumns) * kGridCellWidth;
        const float y = kGridMargin + static_cast<float>(slot / kGridColumns) * kGridCellHeight;
        layout[static_cast<std::size_t>(value)] = {
            {x, y, kGridCellWidth - kGridMargin, kGridCellHeight - kGridMargin}, PlainName(room)};
    }
}

}  // namespace

RoomLayout ReadRoomLayout(std::optional<std::u16string_view> text, const CSVReader& reader,
                          std::string_view sourceName, engine::Log& log) {
    RoomLayout layout{};
    std::bitset<kRoomCount> placed;
    std::bitset<kRoomCount> named;  // rows that name the room, placed or not
    if (!text) {
        log.Error(std::string(sourceName) + ": 見つかりません。部屋は格子状に並べます");
        PlaceTheRest(layout, placed);
        return layout;
    }
    std::vector<int> rowLines;
    const CSVRows rows = reader.ParseCSV(*text, rowLines);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CSVRow row = rows[r];
        const std::string where =
            std::string(sourceName) + ":" + std::to_string(rowLines[r]) + ": ";
        if (row.size() < kColumnCount) {
            log.Error(where + "セルが " + std::to_string(row.size()) + " 個しかありません (" +
                      std::to_string(kColumnCount) + " 個必要)");
            continue;
        }
        const std::optional<Room> room = RoomNamed(row[kName]);
        if (!room) {
            log.Error(where + QuoteCell(row[kName]) + " という部屋はありません");
            continue;
        }
        // Set before the rectangle is checked, so a room whose row is rejected below gets that
        // row's error and is not also counted as missing at the end.
        named.set(static_cast<std::size_t>(*room));
        const auto x = ParseCellInt(row[kX]);
        const auto y = ParseCellInt(row[kY]);
        const auto w = ParseCellInt(row[kW]);
        const auto h = ParseCellInt(row[kH]);
        if (!x || !y || !w || !h) {
            log.Error(where + std::string(NameOf(*room)) + " の X, Y, W, H は整数で書きます");
            continue;
        }
        const engine::Rect rect{static_cast<float>(*x), static_cast<float>(*y),
                                static_cast<float>(*w), static_cast<float>(*h)};
        if (!OnPlan(rect)) {
            log.Error(where + std::string(NameOf(*room)) + " の四角形が図面 (" +
                      std::to_string(static_cast<int>(kPlanWidth)) + "x" +
                      std::to_string(static_cast<int>(kPlanHeight)) + ") からはみ出しています");
            continue;
        }
        // Only logged, and the row is still used: the floor follows from the room's number, not
        // from this cell. A cell that is no number gives an empty optional, which compares unequal
        // and is reported here too.
        if (ParseCellInt(row[kFloor]) != FloorOf(*room)) {
            log.Error(where + std::string(NameOf(*room)) + " は " + std::to_string(FloorOf(*room)) +
                      " 階 (0 から数えて) の部屋です");
        }
        const auto index = static_cast<std::size_t>(*room);
        // A later row for the same room replaces the earlier one.
        layout[index] = {rect,
                         row[kLabel].empty() ? PlainName(*room) : engine::ToUtf8(row[kLabel])};
        placed.set(index);
    }
    if (!named.all()) {
        log.Error(std::string(sourceName) + ": 載っていない部屋が " +
                  std::to_string(kRoomCount - named.count()) + " 室あります。格子状に並べます");
    }
    // Goes by placed, not named, so rooms whose rows were rejected get a grid slot as well.
    PlaceTheRest(layout, placed);
    return layout;
}

}  // namespace yonkai

#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "map/Room.h"
#include "story/CSVReader.h"

namespace engine {
class Log;
}

namespace yonkai {

// The section each room leads to on one map, by room value; 0 where the
// room can't be entered.
using RoomSections = std::array<int, kRoomCount>;

// The map table: entry N holds map N. The first row is a header; a row whose
// first cell is empty is skipped and takes no number; every other row is the
// next map, its cells 1 to 55 the rooms' sections (cells after them are
// ignored). A row that is too short or holds a cell that is not a number
// ends the table there, with one error line "SOURCE:LINE: …" naming the
// cell: the maps before it stay.
std::vector<RoomSections> ReadMapTable(std::u16string_view text, const CSVReader& reader,
                                       std::string_view sourceName, engine::Log& log);

}  // namespace yonkai

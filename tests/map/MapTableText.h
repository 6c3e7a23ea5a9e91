#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "map/Room.h"

namespace map_testing {

// One row of the map table: the rooms that lead somewhere, with their
// sections; every other room holds 0.
std::string MapRow(std::initializer_list<std::pair<yonkai::Room, int>> openRooms,
                   std::string_view label = "map");

// A header row followed by the given rows.
std::string MapTable(std::initializer_list<std::string> rows);

// `count` maps on which no room leads anywhere.
std::string ClosedMaps(int count);

}  // namespace map_testing

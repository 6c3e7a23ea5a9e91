/*
 * Writes map tables as text: a label, then one number per room in the order of the Room values.
 * MapRow leaves out the line break, which MapTable and ClosedMaps add, so whoever appends a row by
 * hand has to add it too.
 */
#include "map/MapTableText.h"

#include <array>

namespace map_testing {

std::string MapRow(std::initializer_list<std::pair<yonkai::Room, int>> openRooms,
                   std::string_view label) {
    // Starts as all zeros, so rooms that are not listed lead nowhere.
    std::array<int, yonkai::kRoomCount> sections{};
    for (const auto& [room, section] : openRooms) {
        sections[static_cast<std::size_t>(room)] = section;
    }
    std::string row(label);
    for (const int section : sections) {
        row += "," + std::to_string(section);
    }
    return row;
}

std::string MapTable(std::initializer_list<std::string> rows) {
    std::string table = "Map,CookRoom,Infirmary,...\n";
    for (const std::string& row : rows) {
        table += row + "\n";
    }
    return table;
}

std::string ClosedMaps(int count) {
    std::string table = MapTable({});
    for (int i = 0; i < count; ++i) {
        table += MapRow({}) + "\n";
    }
    return table;
}

}  // namespace map_testing

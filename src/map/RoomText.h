#pragma once

#include <string_view>

#include "map/Room.h"

namespace yonkai {

// What the room popup says about a room: its name as the map shows it and a
// few sentences in the heroine's voice.
struct RoomText {
    std::string_view name;
    std::string_view description;
};

// The text of `room`; a value that is no room gives empty texts.
RoomText RoomTextOf(Room room);

}  // namespace yonkai

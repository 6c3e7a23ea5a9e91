#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "map/Room.h"
#include "platform/core/Geometry.h"
#include "story/CSVReader.h"

namespace engine {
class Log;
}

namespace yonkai {

// Where a room's button sits on its floor's plan, and the short name it shows.
struct RoomPlace {
    engine::Rect rect;
    std::string label;
};
using RoomLayout = std::array<RoomPlace, kRoomCount>;

// The size of one floor's plan picture, which the rectangles are measured on.
inline constexpr float kPlanWidth = 1300.0f;
inline constexpr float kPlanHeight = 860.0f;

// Reads the layout table "Room,Floor,X,Y,W,H,Label", one row per room by its
// member name, the rectangle in pixels of the plan. The floor of a room is
// fixed by its number; the Floor column only documents it. A room that the
// table misses or describes wrongly (an unknown name, a number cell that
// isn't one, a rectangle off the plan) is still placed, in a plain grid on
// its floor, with one error line "SOURCE:LINE: …" for each fault, so that
// every room can always be reached.
RoomLayout ReadRoomLayout(std::optional<std::u16string_view> text, const CSVReader& reader,
                          std::string_view sourceName, engine::Log& log);

}  // namespace yonkai

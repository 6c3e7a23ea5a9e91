#pragma once

#include <string_view>

namespace yonkai {

// The story's fixed rules of the map: which map numbers send the story
// elsewhere, and where to. The map follows them; the author tools read them
// to know where a map line can lead.
inline constexpr int kFirstFloorMap = 7;
inline constexpr int kEntranceMap = 8;
inline constexpr int kMainSection = 0;
inline constexpr int kFirstFloorLine = 277;
inline constexpr int kFourthFloorLine = 396;
inline constexpr int kEntranceSection = 14;
inline constexpr int kEntranceLine = 1;
// Set by the first pick on the first floor from the entrance map.
inline constexpr std::u16string_view kEntranceFlag = u"FLAG13";

}  // namespace yonkai

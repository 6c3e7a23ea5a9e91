#pragma once

#include <string>
#include <string_view>

#include "platform/text/Utf.h"
#include "story/Define.h"

namespace yonkai {

// Where the story's flags live in the store. A flag gained by a line is
// kept under the flag prefix followed by the flag's name ("FLAG" +
// "FLAG20"); the two counters of the map, the rooms picked off the first
// floor and the once-flag, under the prefix followed by their number.
inline std::string FlagKey(std::u16string_view name) {
    return std::string(Define::flag) + engine::ToUtf8(name);
}

inline std::string RoomCountKey() {
    return std::string(Define::flag) + "1";
}

// The room counter's flag holds once this many rooms were picked off the
// first floor.
inline constexpr int kRoomsForRoomCountFlag = 3;

inline std::string OnceFlagKey() {
    return std::string(Define::flag) + "3";
}

}  // namespace yonkai

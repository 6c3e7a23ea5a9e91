#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace yonkai {

// The twenty slots a player saves to by hand, and after them the slot of
// quick save, which the screens show too.
inline constexpr int kSlotCount = 20;
inline constexpr int kQuickSlot = kSlotCount;
inline constexpr int kAllSlots = kSlotCount + 1;

// A live key with the slot number appended ("CHAPTER_DATA" and slot 3 make
// "CHAPTER_DATA3").
std::string SlotKey(std::string_view liveKey, int slot);

// One live key and the key of its copy in a slot.
struct SlotCopy {
    std::string live;
    std::string slot;
};

// Every copy a save makes after the position, in the order it makes them:
// the script flags FLAG0 … FLAG99, the room picked last, the exploration
// marks of maps 7 to 14 room by room, the furthest map.
std::vector<SlotCopy> SlotCopies(int slot);

// What a new game sets back to 0: the map's counters FLAG0 … FLAG99 and the
// exploration marks of maps 7 to 14.
std::vector<std::string> NewGameKeys();

}  // namespace yonkai

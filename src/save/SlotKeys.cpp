/*
 * Builds the names under which game progress is stored, both for the running game and for each
 * save slot. SlotCopies pairs every live key with its slot key, and saving and loading walk that
 * one list in opposite directions, so a value added there is covered by both. NewGameKeys lists
 * keys that a new game sets to zero.
 */
#include "save/SlotKeys.h"

#include "map/Room.h"
#include "story/Define.h"

namespace yonkai {

namespace {

constexpr int kFlagCount = 100;
constexpr int kFirstSavedMap = 7;
constexpr int kLastSavedMap = 14;

std::string NumberedFlag(int i) {
    return std::string(Define::flag) + std::to_string(i);
}

std::string ExplorationKey(int map, Room room) {
    return std::string(Define::Unexplored) + std::to_string(map) + std::string(NameOf(room));
}

}  // namespace

std::string SlotKey(std::string_view liveKey, int slot) {
    return std::string(liveKey) + std::to_string(slot);
}

std::vector<SlotCopy> SlotCopies(int slot) {
    std::vector<SlotCopy> copies;
    // The 2 stands for the single keys NowCheckingPlace and NowMap. Both map bounds are included,
    // so 7 to 14 makes 8 maps, each with kRoomCount rooms.
    copies.reserve(kFlagCount + 2 + (kLastSavedMap - kFirstSavedMap + 1) * kRoomCount);
    // For flag 5 and slot 2 the slot's key is the numbered flag followed by "_SAVE2", without the
    // extra prefix its live key carries.
    for (int i = 0; i < kFlagCount; ++i) {
        // A script flag named FLAG<i> lives under the flag prefix and its name.
        copies.push_back({std::string(Define::flag) + NumberedFlag(i),
                          NumberedFlag(i) + "_SAVE" + std::to_string(slot)});
    }
    copies.push_back(
        {std::string(Define::NowCheckingPlace), SlotKey(Define::NowCheckingPlace, slot)});
    for (int map = kFirstSavedMap; map <= kLastSavedMap; ++map) {
        for (int room = 0; room < kRoomCount; ++room) {
            const std::string live = ExplorationKey(map, static_cast<Room>(room));
            copies.push_back({live, SlotKey(live, slot)});
        }
    }
    copies.push_back({std::string(Define::NowMap), SlotKey(Define::NowMap, slot)});
    return copies;
}

// These names carry no slot number, so resetting them leaves the saves alone.
std::vector<std::string> NewGameKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kFlagCount; ++i) {
        keys.push_back(NumberedFlag(i));
    }
    for (int map = kFirstSavedMap; map <= kLastSavedMap; ++map) {
        for (int room = 0; room < kRoomCount; ++room) {
            keys.push_back(ExplorationKey(map, static_cast<Room>(room)));
        }
    }
    return keys;
}

}  // namespace yonkai

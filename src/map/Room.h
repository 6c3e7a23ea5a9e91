#pragma once

#include <array>
#include <cstdint>

#include "story/EnumNames.h"

namespace yonkai {

// The rooms of the school, numbered by floor. A room's value is its column in
// the map table; its name is part of the stored exploration keys, so it is
// spelled as players' saves already hold it (Libraly included). The map
// component takes it in as MapManager::Room.
enum class Room : std::int32_t {
    // First floor.
    CookRoom = 0,
    Infirmary = 1,
    TeachersRoom = 2,
    PrincipalsRoom = 3,
    Room1_1 = 4,
    Room1_2 = 5,
    Room1_3 = 6,
    GirlsToilet_1 = 7,
    BoysToilet_1 = 8,
    Corridor_1 = 9,
    Board = 10,
    CrossingCorridor = 11,
    Stairs_L1 = 12,
    Entrance = 13,
    Stairs_R1 = 14,
    SchoolYard = 15,
    Statue = 16,
    // Second floor.
    ScienceRoom = 17,
    ScienceLabo = 18,
    Room2_1 = 19,
    Room2_2 = 20,
    Room2_3 = 21,
    MathLabo = 22,
    EnglishLabo = 23,
    ClubRoom = 24,
    HomeEconomicRoom = 25,
    Corridor_2 = 26,
    Stairs_L2 = 27,
    GirlsToilet_2 = 28,
    BoysToilet_2 = 29,
    Stairs_R2 = 30,
    // Third floor.
    PcRoom = 31,
    JapaneseLabo = 32,
    Room3_1 = 33,
    Room3_2 = 34,
    Room3_3 = 35,
    StudentCouncilRoom = 36,
    Libraly = 37,
    Corridor_3 = 38,
    Stairs_L3 = 39,
    GirlsToilet_3 = 40,
    BoysToilet_3 = 41,
    Stairs_R3 = 42,
    // Fourth floor.
    ArtRoom = 43,
    ArtLabo = 44,
    AudioVisualRoom = 45,
    WareHouse = 46,
    MusicLabo = 47,
    InstrumentRoom = 48,
    MusicRoom = 49,
    Corridor_4 = 50,
    Stairs_L4 = 51,
    GirlsToilet_4 = 52,
    BoysToilet_4 = 53,
    Stairs_R4 = 54,
};

template <>
struct EnumTable<Room> {
    using E = Room;
    static constexpr auto members = std::to_array<EnumMember<E>>({
        {E::CookRoom, "CookRoom"},
        {E::Infirmary, "Infirmary"},
        {E::TeachersRoom, "TeachersRoom"},
        {E::PrincipalsRoom, "PrincipalsRoom"},
        {E::Room1_1, "Room1_1"},
        {E::Room1_2, "Room1_2"},
        {E::Room1_3, "Room1_3"},
        {E::GirlsToilet_1, "GirlsToilet_1"},
        {E::BoysToilet_1, "BoysToilet_1"},
        {E::Corridor_1, "Corridor_1"},
        {E::Board, "Board"},
        {E::CrossingCorridor, "CrossingCorridor"},
        {E::Stairs_L1, "Stairs_L1"},
        {E::Entrance, "Entrance"},
        {E::Stairs_R1, "Stairs_R1"},
        {E::SchoolYard, "SchoolYard"},
        {E::Statue, "Statue"},
        {E::ScienceRoom, "ScienceRoom"},
        {E::ScienceLabo, "ScienceLabo"},
        {E::Room2_1, "Room2_1"},
        {E::Room2_2, "Room2_2"},
        {E::Room2_3, "Room2_3"},
        {E::MathLabo, "MathLabo"},
        {E::EnglishLabo, "EnglishLabo"},
        {E::ClubRoom, "ClubRoom"},
        {E::HomeEconomicRoom, "HomeEconomicRoom"},
        {E::Corridor_2, "Corridor_2"},
        {E::Stairs_L2, "Stairs_L2"},
        {E::GirlsToilet_2, "GirlsToilet_2"},
        {E::BoysToilet_2, "BoysToilet_2"},
        {E::Stairs_R2, "Stairs_R2"},
        {E::PcRoom, "PcRoom"},
        {E::JapaneseLabo, "JapaneseLabo"},
        {E::Room3_1, "Room3_1"},
        {E::Room3_2, "Room3_2"},
        {E::Room3_3, "Room3_3"},
        {E::StudentCouncilRoom, "StudentCouncilRoom"},
        {E::Libraly, "Libraly"},
        {E::Corridor_3, "Corridor_3"},
        {E::Stairs_L3, "Stairs_L3"},
        {E::GirlsToilet_3, "GirlsToilet_3"},
        {E::BoysToilet_3, "BoysToilet_3"},
        {E::Stairs_R3, "Stairs_R3"},
        {E::ArtRoom, "ArtRoom"},
        {E::ArtLabo, "ArtLabo"},
        {E::AudioVisualRoom, "AudioVisualRoom"},
        {E::WareHouse, "WareHouse"},
        {E::MusicLabo, "MusicLabo"},
        {E::InstrumentRoom, "InstrumentRoom"},
        {E::MusicRoom, "MusicRoom"},
        {E::Corridor_4, "Corridor_4"},
        {E::Stairs_L4, "Stairs_L4"},
        {E::GirlsToilet_4, "GirlsToilet_4"},
        {E::BoysToilet_4, "BoysToilet_4"},
        {E::Stairs_R4, "Stairs_R4"},
    });
};

inline constexpr int kRoomCount = MemberCount<Room>();
inline constexpr int kFloorCount = 4;

// The floor a room is on, 0 for the first floor; rooms are numbered floor by
// floor, so the first room of each floor tells where the floor begins.
constexpr int FloorOf(Room room) {
    const int value = static_cast<int>(room);
    if (value >= static_cast<int>(Room::ArtRoom)) {
        return 3;
    }
    if (value >= static_cast<int>(Room::PcRoom)) {
        return 2;
    }
    if (value >= static_cast<int>(Room::ScienceRoom)) {
        return 1;
    }
    return 0;
}

}  // namespace yonkai

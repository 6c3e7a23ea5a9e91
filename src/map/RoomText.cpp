/*
 * Holds the popup texts of the rooms as a constant table and finds them by a room's numeric value.
 * RoomTextOf turns that value into an index, checks it against the table's length and returns a
 * copy of the row. Nothing reads the room names beside the rows, so the position of a row alone
 * ties it to its room. The texts are views of string literals, so a result stays valid for the
 * whole run of the program.
 */
#include "map/RoomText.h"

#include <array>

namespace yonkai {

namespace {

// One row per room, in room-value order.
constexpr auto kRoomTexts = std::to_array<RoomText>({
    {"【調理室】", "DESCRIBE"},  // CookRoom
    {"【保健室】",
     "現在、前の先生が産休中であり、代理で来たDorvik先生が担当している。前より利用者が減ったらしい"
     "。"},                                                               // Infirmary
    {"【職員室】", "DESCRIBE"},                                           // TeachersRoom
    {"【校長室】", "DESCRIBE"},                                           // PrincipalsRoom
    {"【1-1】", "1年生の教室。"},                                         // Room1_1
    {"【1-2】", "1年生の教室。"},                                         // Room1_2
    {"【1-3】", "1年生の教室。"},                                         // Room1_3
    {"【1階女子トイレ】", "よく混んでいる。"},                            // GirlsToilet_1
    {"【1階男子トイレ】", "入ったことがないので詳細不明。"},              // BoysToilet_1
    {"【1階廊下】", "DESCRIBE"},                                          // Corridor_1
    {"掲示板", "DESCRIBE"},                                               // Board
    {"【渡り廊下】", "DESCRIBE"},                                         // CrossingCorridor
    {"【1階階段-調理室側-】", "DESCRIBE"},                                // Stairs_L1
    {"【昇降口】", "DESCRIBE"},                                           // Entrance
    {"【1階階段-渡り廊下側-】", "DESCRIBE"},                              // Stairs_R1
    {"【校庭】", "DESCRIBE"},                                             // SchoolYard
    {"【石像】", "DESCRIBE"},                                             // Statue
    {"【理科室】", "DESCRIBE"},                                           // ScienceRoom
    {"【理科研究室】", "DESCRIBE"},                                       // ScienceLabo
    {"【2-1】", "2年生の教室。Maeloちゃん、Quennaちゃんはこのクラス。"},  // Room2_1
    {"【2-2】", "2年生の教室。私のクラス。"},                             // Room2_2
    {"【2-3】", "DESCRIBE"},                                              // Room2_3
    {"【数学研究室】", "DESCRIBE"},                                       // MathLabo
    {"【英語研究室】", "DESCRIBE"},                                       // EnglishLabo
    {"【新聞部部室】", "DESCRIBE"},                                       // ClubRoom
    {"【家庭科室】", "DESCRIBE"},                                         // HomeEconomicRoom
    {"【2階廊下】", "DESCRIBE"},                                          // Corridor_2
    {"【2階階段-理科室側-】", "2階理科室側の階段"},                       // Stairs_L2
    {"【2階女子トイレ】", "普通の女子トイレ。"},                          // GirlsToilet_2
    {"【2階男子トイレ】", "入ったことがないので詳細不明。"},              // BoysToilet_2
    {"【2階階段-家庭科室側-】", "DESCRIBE"},                              // Stairs_R2
    {"【コンピューター室】", "DESCRIBE"},                                 // PcRoom
    {"【国語研究室】", "DESCRIBE"},                                       // JapaneseLabo
    {"【3-1】", "3年生の教室。"},                                         // Room3_1
    {"【3-2】", "3年生の教室。"},                                         // Room3_2
    {"【3-3】", "3年生の教室。"},                                         // Room3_3
    {"【生徒会室】", "DESCRIBE"},                                         // StudentCouncilRoom
    {"【図書室】", "DESCRIBE"},                                           // Libraly
    {"【3階廊下】", "DESCRIBE"},                                          // Corridor_3
    {"【3階階段-コンピューター室-】", "DESCRIBE"},                        // Stairs_L3
    {"【3階女子トイレ】", "普通の女子トイレ。"},                          // GirlsToilet_3
    {"【3階男子トイレ】", "入ったことがないので詳細不明。"},              // BoysToilet_3
    {"【3階階段-図書室側-】", "3階図書室側の階段。"},                     // Stairs_R3
    {"【美術室】", "DESCRIBE"},                                           // ArtRoom
    {"【美術研究室】", "DESCRIBE"},                                       // ArtLabo
    {"【視聴覚室】", "DESCRIBE"},                                         // AudioVisualRoom
    {"【倉庫】", "DESCRIBE"},                                             // WareHouse
    {"【音楽研究室】", "DESCRIBE"},                                       // MusicLabo
    {"【楽器倉庫】", "DESCRIBE"},                                         // InstrumentRoom
    {"【音楽室】", "DESCRIBE"},                                           // MusicRoom
    {"【4階廊下】", "DESCRIBE"},                                          // Corridor_4
    {"【4階階段-美術室側-】", "DESCRIBE"},                                // Stairs_L4
    {"【4階女子トイレ】", "普通の女子トイレ。"},                          // GirlsToilet_4
    {"【4階男子トイレ】", "入ったことがないので詳細不明。"},              // BoysToilet_4
    {"【4階階段-音楽室側-】", "DESCRIBE"},                                // Stairs_R4
});

// The table's length comes from the rows written above, so a member added to Room without a row
// here, or a row too many, stops the build. With a length fixed beforehand, a missing row would
// become an empty text at the end instead. Only the count is compared: two rows in swapped places
// still compile, so a new row has to go at the index equal to its room's value.
static_assert(kRoomTexts.size() == static_cast<std::size_t>(MemberCount<Room>()));

}  // namespace

// Works on the numeric value alone: 0 gives the first row, 【調理室】, and 54 gives the last of the 55
// rows, 【4階階段-音楽室側-】.
RoomText RoomTextOf(Room room) {
    const auto index = static_cast<std::size_t>(room);
    // Catches both ends with one test. A value of 55 is one past the last row, and a negative one
    // such as -1 wraps round to a huge number in the unsigned conversion, so neither reads outside
    // the table.
    if (index >= kRoomTexts.size()) {
        // Both views are empty with a null data pointer, so a caller must go by their size and not
        // pass data() on as a C string.
        return {};
    }
    return kRoomTexts[index];
}

}  // namespace yonkai

/*
 * Gives the map table reader and the room layout reader small texts and checks what they return
 * together with what they log. Each read gets a log of its own, so the collected messages belong
 * to that read alone. Faulty input is expected to leave a usable result and a message saying where
 * the fault is.
 */
#include "map/MapTable.h"

#include <gtest/gtest.h>

#include "map/MapTableText.h"
#include "map/RoomLayout.h"
#include "platform/core/Log.h"
#include "platform/text/Utf.h"

namespace {

using map_testing::MapRow;
using map_testing::MapTable;
using yonkai::Room;

struct Read {
    std::vector<yonkai::RoomSections> maps;
    std::vector<std::string> errors;
};

Read ReadTable(const std::string& text) {
    engine::Log log;
    Read read;
    // Lines of every level are collected, so an empty list means the read logged nothing at all.
    log.Subscribe([&read](const engine::LogLine& line) { read.errors.push_back(line.message); });
    read.maps =
        yonkai::ReadMapTable(engine::ToUtf16(text), yonkai::CSVReader(), "CSVdata/Map", log);
    return read;
}

TEST(MapTable, RowsWithAnEmptyFirstCellTakeNoNumberAndCellsPastTheRoomsAreIgnored) {
    const Read read = ReadTable(
        MapTable({MapRow({{Room::CookRoom, 1}}), MapRow({}, ""),
                  MapRow({{Room::Stairs_R4, 2}}) + ",99,extra", MapRow({{Room::Infirmary, 3}})}));
    ASSERT_EQ(read.maps.size(), 3u);
    EXPECT_EQ(read.maps[0][0], 1);
    EXPECT_EQ(read.maps[1][54], 2) << "the skipped row gave its number to the next";
    EXPECT_EQ(read.maps[2][1], 3);
    EXPECT_TRUE(read.errors.empty());
}

TEST(MapTable, NumbersMayHaveBlanksAndASign) {
    std::string row = MapRow({});
    // The first ",0" is the CookRoom cell, which becomes " +7 " with blanks on both sides.
    row.replace(row.find(",0"), 2, ", +7 ");
    const Read read = ReadTable(MapTable({row}));
    ASSERT_EQ(read.maps.size(), 1u);
    EXPECT_EQ(read.maps[0][0], 7);
}

TEST(MapTable, AShortRowOrACellThatIsNoNumberEndsTheTableThereWithOneErrorLine) {
    std::string badCell = MapRow({});
    // The last ",0" belongs to Stairs_R4, so the message has to name that room.
    badCell.replace(badCell.rfind(",0"), 2, ",x1");
    const struct {
        std::string row;
        const char* saysWhat;
    } cases[] = {
        {"map,1,2,3", "4 個"},
        {badCell, "Stairs_R4"},
    };
    for (const auto& c : cases) {
        const Read read = ReadTable(MapTable({MapRow({{Room::CookRoom, 5}}), c.row, MapRow({})}));
        EXPECT_EQ(read.maps.size(), 1u) << "the maps before the faulty row stay";
        ASSERT_EQ(read.errors.size(), 1u);
        EXPECT_NE(read.errors[0].find("CSVdata/Map:3:"), std::string::npos) << read.errors[0];
        EXPECT_NE(read.errors[0].find(c.saysWhat), std::string::npos) << read.errors[0];
    }
}

yonkai::RoomLayout Layout(const std::string& text, std::vector<std::string>& errors) {
    engine::Log log;
    log.Subscribe([&errors](const engine::LogLine& line) { errors.push_back(line.message); });
    const std::u16string utf16 = engine::ToUtf16(text);
    return yonkai::ReadRoomLayout(utf16, yonkai::CSVReader(), "CSVdata/MapLayout", log);
}

TEST(RoomLayout, EveryRoomIsPlacedEvenWhenTheTableMissesOrMisdescribesIt) {
    std::vector<std::string> errors;
    const yonkai::RoomLayout layout = Layout(
        "Room,Floor,X,Y,W,H,Label\n"
        "Infirmary,0,100,200,150,90,保健室\n"
        "Nowhere,0,0,0,10,10,どこ\n"
        "Libraly,2,1200,800,300,300,図書室\n",
        errors);
    const engine::Rect infirmary = layout[static_cast<std::size_t>(Room::Infirmary)].rect;
    EXPECT_EQ(infirmary, (engine::Rect{100, 200, 150, 90}));
    EXPECT_EQ(layout[static_cast<std::size_t>(Room::Infirmary)].label, "保健室");
    // Libraly would reach to 1500 across and 1100 down, which is off the plan. All the rooms the
    // table leaves out share one message.
    EXPECT_EQ(errors.size(), 3u) << "an unknown room, a rectangle off the plan, the missing rooms";
    for (const yonkai::RoomPlace& place : layout) {
        EXPECT_GT(place.rect.w, 0.0f);
        EXPECT_LE(place.rect.x + place.rect.w, yonkai::kPlanWidth);
        EXPECT_LE(place.rect.y + place.rect.h, yonkai::kPlanHeight);
        EXPECT_FALSE(place.label.empty());
    }
    EXPECT_EQ(layout[static_cast<std::size_t>(Room::Libraly)].label, "図書室")
        << "a room placed by the grid shows its name without brackets";
}

}  // namespace

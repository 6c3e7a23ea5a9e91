/*
 * Plays the map inside a whole story scene: a MapScene is built from a script and, where a test
 * needs them, a map table, further sections and stored preferences, and is then tapped and run
 * frame by frame. The map answers only after its script line is typed out, so ArmMap comes before
 * OpenMap, and OpenMap before MoveTo. Outcomes are read from the widgets and managers, from the
 * keys in the preference store, and from the log, whose frame numbers also time a fade.
 */
#include "map/MapManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "map/MapScene.h"
#include "map/MapTableText.h"
#include "platform/text/Utf.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "story/ScriptText.h"

namespace {

using map_testing::LongSection;
using map_testing::MapLine;
using map_testing::MapRow;
using map_testing::MapScene;
using map_testing::MapTable;
using story_testing::Narration;
using story_testing::Script;
using yonkai::Room;

constexpr const char* kSelect = "Sound/SE/Select";

// The key under which a further section's script is handed to the scene: 6 gives "CSVdata/Chapter0
// - Section6". The blanks around the dash belong to the key.
std::string Section(int n) {
    return "CSVdata/Chapter0 - Section" + std::to_string(n);
}

// Eleven maps; on map N the cooking room leads to section 100 + N.
std::string NumberedMaps() {
    std::string table = MapTable({});
    // MapRow ends without a line break, so it is added here. Row n after the header becomes map n,
    // and its own section number later tells which row was used.
    for (int n = 0; n <= 10; ++n) {
        table += MapRow({{Room::CookRoom, 100 + n}}) + "\n";
    }
    return table;
}

// Counts the shown marks and puts the index of the last one into `which`. With no mark shown
// `which` keeps its old value, so callers set it to -1 first.
int ShownMarks(const std::vector<engine::Widget*>& marks, int& which) {
    int shown = 0;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (marks[i]->IsShown()) {
            ++shown;
            which = static_cast<int>(i);
        }
    }
    return shown;
}

TEST(MapManager, TheLineMapNumberAndTheStoredFurthestMapChooseTheMapAndItsMark) {
    struct Case {
        int lineMap;
        std::optional<int> storedNowMap;
        int usedEntry;
        int nowMap;
        bool markOnFloor;
        int mark;  // -1: none
    };
    const Case cases[] = {
        {8, 10, 10, 10, false, 37},  // 8 stands for the furthest map reached
        {3, 5, 3, 5, false, 19},     // a lower map is prepared as it is
        {8, std::nullopt, 8, 8, false, 13},
        {7, std::nullopt, 7, 7, true, 0},
        {6, 2, 6, 6, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.lineMap));
        MapScene scene({.script = Script({MapLine("1", std::to_string(c.lineMap))}),
                        .prepareStore =
                            [&c](engine::PreferencesStore& prefs) {
                                // With no stored value the key stays unset instead of being
                                // written as 0, so the scene meets a store that has no furthest
                                // map yet.
                                if (c.storedNowMap) {
                                    prefs.SetInt("NOW_MAP", *c.storedNowMap);
                                }
                            },
                        .mapTable = NumberedMaps()});
        scene.ArmMap();
        // The section number identifies the row: for line map 8 with 10 stored it is 110, so row
        // 10 was used, while line map 3 with 5 stored gives 103 and leaves NOW_MAP at 5.
        EXPECT_EQ(scene.Map().jumpSection[0], 100 + c.usedEntry);
        EXPECT_EQ(scene.Map().nowMap, c.nowMap);
        EXPECT_EQ(scene.Harness().Prefs().GetInt("NOW_MAP", -1), c.nowMap);
        int roomMark = -1;
        int floorMark = -1;
        const int rooms = ShownMarks(scene.Map().eventIcon, roomMark);
        const int floors = ShownMarks(scene.Map().floorEventIcon, floorMark);
        // Room marks and floor marks are counted together, so a mark in the right list does not
        // hide a second one in the other. Map 6 expects none in either.
        EXPECT_EQ(rooms + floors, c.mark < 0 ? 0 : 1);
        if (c.mark >= 0) {
            EXPECT_EQ(c.markOnFloor ? floorMark : roomMark, c.mark);
        }
        EXPECT_TRUE(scene.Find("mapButton")->IsShown());
        EXPECT_EQ(scene.Harness().ErrorCount(), 0u);
    }
}

TEST(MapManager, OnMapSevenTheFloorOfThePickDecidesWhereTheStoryGoes) {
    struct Case {
        Room room;
        int section;
        int talkData;
        int counter;
        bool fades;
        const char* shown;
    };
    // Infirmary and MusicRoom stay in section 0 and jump to a line there; their table sections 5
    // and 8 are not entered. Room2_2 and Libraly fade to sections 6 and 7 as the table says. Talk
    // numbers count from 0, so TALK_DATA 276 shows "行277" and 395 shows "行396".
    const Case cases[] = {
        {Room::Infirmary, 0, 276, 0, false, "行277"},
        {Room::Room2_2, 6, 0, 1, true, "二階"},
        {Room::Libraly, 7, 0, 1, true, "三階"},
        {Room::MusicRoom, 0, 395, 1, false, "行396"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(yonkai::NameOf(c.room)));
        MapScene scene({.script = LongSection(400, MapLine("1", "7")),
                        .sounds = {kSelect},
                        .moreScripts = {{Section(6), Script({Narration("1", "二階")})},
                                        {Section(7), Script({Narration("1", "三階")})}},
                        .mapTable = MapTable({MapRow({}), MapRow({}), MapRow({}), MapRow({}),
                                              MapRow({}), MapRow({}), MapRow({}),
                                              MapRow({{Room::Infirmary, 5},
                                                      {Room::Room2_2, 6},
                                                      {Room::Libraly, 7},
                                                      {Room::MusicRoom, 8}})})});
        scene.ArmMap();
        scene.OpenMap();
        scene.MoveTo(c.room);
        auto& prefs = scene.Harness().Prefs();
        // The place being checked is the section selected on the map, which need not be the
        // section the story goes on in: that one is compared separately below.
        EXPECT_EQ(prefs.GetInt("NOW_CHECKING_PLACE", -1), scene.Map().selectingSection);
        EXPECT_EQ(prefs.GetInt("FLAG1", 0), c.counter);
        EXPECT_EQ(scene.Harness().Logged("遷移先セクション"), c.fades);
        scene.Harness().RunUntil(
            [&] { return engine::ToUtf8(scene.Scene().ShownText()) == c.shown; }, 400);
        EXPECT_EQ(prefs.GetInt("SECTION_DATA", -1), c.section);
        EXPECT_EQ(prefs.GetInt("TALK_DATA", -1), c.talkData);
        EXPECT_FALSE(scene.Find("mapPanel")->IsShown());
        EXPECT_EQ(scene.Harness().ErrorCount(), 0u);
    }
}

// Row 8 leads from the Infirmary to section 9, yet the first pick enters section 14 and sets
// FLAGFLAG13. Section 14 consists of another line for map 8, so the map can be used again, and the
// same pick then reaches section 9.
TEST(MapManager, OnMapEightTheFirstFirstFloorPickGoesToSectionFourteenOnlyOnce) {
    MapScene scene(
        {.script = Script({MapLine("1", "8")}),
         .moreScripts = {{Section(14), Script({MapLine("1", "8", "ワールドマップ再選択")})},
                         {Section(9), Script({Narration("1", "いつもの保健室")})}},
         .mapTable = [] {
             std::string table = MapTable({});
             for (int n = 0; n <= 8; ++n) {
                 // Only map 8 opens the room, so arriving in section 9 shows that row 8 was read.
                 table += MapRow({{Room::Infirmary, n == 8 ? 9 : 0}}) + "\n";
             }
             return table;
         }()});
    scene.ArmMap();
    scene.OpenMap();
    scene.MoveTo(Room::Infirmary);
    // isPlaying turns false when a map line has armed the map. The second pick has to wait for
    // this, since it depends on the map line in section 14.
    scene.Harness().RunUntil([&] { return !scene.Story().isPlaying; }, 300);
    auto& prefs = scene.Harness().Prefs();
    EXPECT_EQ(prefs.GetInt("SECTION_DATA", -1), 14);
    EXPECT_EQ(prefs.GetInt("FLAGFLAG13", 0), 1);
    // The detour to section 14 writes no destination line to the log; the real move below does.
    EXPECT_FALSE(scene.Harness().Logged("遷移先セクション"));

    scene.OpenMap();
    scene.MoveTo(Room::Infirmary);
    scene.Harness().RunUntil([&] { return scene.Scene().ShownText() == u"いつもの保健室"; }, 400);
    EXPECT_EQ(prefs.GetInt("SECTION_DATA", -1), 9);
    EXPECT_TRUE(scene.Harness().Logged("遷移先セクション9"));
    EXPECT_EQ(prefs.GetInt("NOW_CHECKING_PLACE", -1), 9);
    EXPECT_EQ(scene.Harness().ErrorCount(), 0u);
}

// A load while the screen fades to a room picked on the map: the load's line
// is where the story goes on, and the move ends with no trace.
TEST(MapManager, ALoadDuringAMoveToARoomEndsTheMoveAndKeepsTheLoadedLine) {
    MapScene scene({.script = LongSection(40, MapLine("1", "0")),
                    .sounds = {kSelect},
                    .moreScripts = {{Section(6), Script({Narration("1", "部屋の中")})}},
                    .mapTable = MapTable({MapRow({{Room::CookRoom, 6}})})});
    scene.ArmMap();
    scene.OpenMap();
    scene.MoveTo(Room::CookRoom);
    // After 30 frames the move is still under way and has not yet changed the section, which is
    // the moment the load has to interrupt.
    scene.Harness().RunFrames(30);
    auto& prefs = scene.Harness().Prefs();
    // The saved place, section 0 and talk number 10, goes into the store before ReloadScene, so
    // the reloaded scene finds it there.
    prefs.SetInt("SECTION_DATA", 0);
    prefs.SetInt("TALK_DATA", 10);
    scene.Story().ReloadScene();
    // This is much longer than the move needs, so a move that survived the load would have logged
    // its change to section 6 by now.
    scene.Harness().RunFrames(400);

    EXPECT_EQ(prefs.GetInt("SECTION_DATA", -1), 0);
    EXPECT_EQ(scene.Story().nowSectionNum, 0);
    EXPECT_FALSE(scene.Harness().Logged("チェンジセクション6"));
    // An interrupted fade must leave neither its cover on the screen nor taps switched off, or the
    // loaded scene could not be played.
    EXPECT_FALSE(scene.Story().FadeObject->IsShown());
    EXPECT_TRUE(scene.Story().canTap);
    EXPECT_EQ(scene.Harness().ErrorCount(), 0u);
}

// The map button stays once a map was shown, so a room can be picked while
// a later line waits at a choice: the move closes the choice, and the new
// section's first line is what shows, with no option of the old line left
// to press.
TEST(MapManager, AMovePickedAtAChoiceClosesTheChoiceAndEntersTheRoom) {
    using Col = yonkai::Define::CSVdata;
    // The first line gives the test a text to recognise the room by, and the second one stops at a
    // choice between two options.
    const std::string room =
        Script({Narration("1", "部屋の中"), Narration("2", "どうする？",
                                                      {{Col::Action, "選択肢2"},
                                                       {Col::ChoiceA, "待つ"},
                                                       {Col::ChoiceJumpNumA, "1"},
                                                       {Col::ChoiceB, "出る"},
                                                       {Col::ChoiceJumpNumB, "1"}})});
    MapScene scene({.script = Script({MapLine("1", "0")}),
                    .sounds = {kSelect},
                    .moreScripts = {{Section(6), room}},
                    .mapTable = MapTable({MapRow({{Room::CookRoom, 6}})})});
    scene.ArmMap();
    scene.OpenMap();
    scene.MoveTo(Room::CookRoom);
    scene.Harness().RunUntil([&] { return scene.Scene().ShownText() == u"部屋の中"; }, 400);
    // Typing is finished before the tap so that the tap moves on to the second line; the choice
    // line is then typed out too and gets two frames to open its panel.
    scene.Scene().FinishTyping();
    scene.Harness().RunFrames(1);
    scene.Story().TapAction();
    scene.Scene().FinishTyping();
    scene.Harness().RunFrames(2);
    // Without an open choice the checks below would pass for nothing, so the test stops here if
    // the panel is not shown.
    ASSERT_TRUE(scene.Find("ChoicePanel")->IsShown());

    scene.OpenMap();
    // The same room is picked again, so section 6 starts over from its first line although the
    // story is already in it.
    scene.MoveTo(Room::CookRoom);
    scene.Harness().RunFrames(400);

    EXPECT_FALSE(scene.Find("ChoicePanel")->IsShown());
    EXPECT_EQ(scene.Story().nowTalkNum, 0);
    // The choice line begins with "ど", so the first character is enough to tell the two lines
    // apart.
    EXPECT_EQ(scene.Scene().ShownText().substr(0, 1), u"部");
    EXPECT_EQ(scene.Harness().ErrorCount(), 0u);
}

// No room has been picked in this store, so the move falls back to section 0, talk number 0. The
// third line is there to be skipped: the story must return to "はじまり" and not go on to "その先".
TEST(MapManager, GoingBackToTheLastRoomInAFreshStoreFadesFor101FramesToSectionZero) {
    MapScene scene(
        {.script = Script(
             {Narration("1", "はじまり"),
              Narration("2", "", {{yonkai::Define::CSVdata::Action, "直近に選んだ場所に移動"}}),
              Narration("3", "その先")})});
    scene.Scene().Advance();
    scene.Harness().RunFrames(10);
    scene.Story().TapAction();  // taken by nothing: the fade has begun
    scene.Harness().RunUntil([&] { return scene.Harness().Logged("チェンジセクション"); }, 200);
    int moves = 0;
    for (const auto& line : scene.Harness().Lines()) {
        // Each exact match adds one. Showing the second line again would log its action a second
        // time.
        moves += line.message == "直近に選んだ場所に移動";
    }
    EXPECT_EQ(moves, 1) << "a tap under the fade showed a line again";
    const auto start = scene.Harness().FrameOf("直近に選んだ場所に移動");
    // The fade is measured between two log lines, from the action to the section change, so the
    // frames spent before the action do not count.
    EXPECT_EQ(scene.Harness().FrameOf("チェンジセクション0  tnum0") - start, 101u);
    scene.Harness().RunUntil([&] { return scene.Scene().ShownText() == u"はじまり"; }, 200);
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(scene.Harness().Prefs().GetInt("SECTION_DATA", -1), 0);
    EXPECT_EQ(scene.Harness().Prefs().GetInt("TALK_DATA", -1), 0);
}

TEST(MapManager, ThePopupFollowsTheLastRoomTappedAndOffersAMoveOnlyWhereTheMapLeads) {
    // Only the Infirmary leads anywhere, to section 3. Tapping it and then the Board, whose cell
    // is 0, shows that the second tap replaces everything the first one set, including the
    // selected section and the move button.
    MapScene scene({.script = Script({MapLine("1", "0")}),
                    .sounds = {kSelect},
                    .mapTable = MapTable({MapRow({{Room::Infirmary, 3}})})});
    scene.ArmMap();
    scene.OpenMap();
    auto* name = dynamic_cast<engine::Label*>(scene.Find("roomNameLabel"));
    auto* description = dynamic_cast<engine::Label*>(scene.Find("roomIndexLabel"));

    scene.Harness().Press("Infirmary");
    scene.Harness().RunFrames(1);
    EXPECT_EQ(name->Text(), "【保健室】");
    EXPECT_TRUE(scene.Find("moveButton")->IsShown());
    EXPECT_EQ(scene.Map().selectingSection, 3);

    scene.Harness().Press("Board");
    scene.Harness().RunFrames(1);
    EXPECT_EQ(name->Text(), "掲示板");
    // Neither the general wording nor an empty text will do: the Board has a description of its
    // own even though it leads nowhere.
    EXPECT_NE(description->Text(), "部屋の説明文");
    EXPECT_FALSE(description->Text().empty());
    EXPECT_FALSE(scene.Find("moveButton")->IsShown());
    EXPECT_EQ(scene.Map().selectingSection, 0);
    EXPECT_EQ(scene.Map().selectingRoom, Room::Board);
    // The open marks follow the map table and not the selection, so the Infirmary keeps its mark
    // while the Board is selected.
    EXPECT_TRUE(scene.Map().roomOpenMark[static_cast<std::size_t>(Room::Infirmary)]->IsShown());
    EXPECT_FALSE(scene.Map().roomOpenMark[static_cast<std::size_t>(Room::Board)]->IsShown());

    int selects = scene.SelectsPlayed();
    scene.Map().ShowPopup(false);
    EXPECT_EQ(scene.SelectsPlayed(), selects) << "closing the popup is silent";
    scene.Map().ShowPopup(true);
    EXPECT_EQ(scene.SelectsPlayed(), ++selects);
}

TEST(MapManager, OnlyTheChosenFloorIsShownAndAFloorOutOfRangeShowsNone) {
    MapScene scene({.script = Script({MapLine("1", "0")}), .sounds = {kSelect}});
    // Writes one digit per floor panel in order, so "0010" means that only floor 2 is shown.
    auto shownFloors = [&] {
        std::string shown;
        for (engine::Widget* floor : scene.Map().floorPanel) {
            shown += floor->IsShown() ? "1" : "0";
        }
        return shown;
    };
    EXPECT_EQ(shownFloors(), "1000") << "the first floor is shown first";
    // Floors run from 0 to 3, so -1 and 4 lie just outside and hide every panel. Each call plays
    // Select once, also when it repeats the floor already shown or names one out of range.
    const struct {
        int floor;
        const char* shown;
    } steps[] = {{2, "0010"}, {2, "0010"}, {-1, "0000"}, {4, "0000"}, {3, "0001"}};
    for (const auto& step : steps) {
        const int selects = scene.SelectsPlayed();
        scene.Map().ChangeFloorPanel(step.floor);
        EXPECT_EQ(shownFloors(), step.shown) << "floor " << step.floor;
        EXPECT_EQ(scene.SelectsPlayed(), selects + 1);
    }
}

TEST(MapManager, TheMapPanelOpensAndClosesATenthOfASecondAfterTheCall) {
    MapScene scene({.script = Script({MapLine("1", "0")}), .sounds = {kSelect}});
    scene.ArmMap();
    engine::Widget* panel = scene.Find("mapPanel");
    for (const bool show : {true, false}) {
        const int selects = scene.SelectsPlayed();
        scene.System().ShowMapPanel(show);
        // The delay is six frames: for five the panel keeps its old state and no sound is heard,
        // and the sixth changes it.
        for (int frame = 1; frame <= 5; ++frame) {
            scene.Harness().RunFrames(1);
            EXPECT_EQ(panel->IsShown(), !show) << "frame " << frame;
        }
        EXPECT_EQ(scene.SelectsPlayed(), selects);
        scene.Harness().RunFrames(1);
        EXPECT_EQ(panel->IsShown(), show);
        // Only opening plays Select, in the same frame in which the panel appears.
        EXPECT_EQ(scene.SelectsPlayed(), selects + (show ? 1 : 0));
    }
}

TEST(MapManager, AMapTheTableLacksKeepsTheStoryWaitingWithEveryRoomReadableAndNoMove) {
    // NumberedMaps holds maps 0 to 10, so map 12 has no row. The second line would show if the
    // story moved on regardless.
    MapScene scene({.script = Script({MapLine("1", "12"), Narration("2", "先へ")}),
                    .mapTable = NumberedMaps()});
    scene.ArmMap();
    EXPECT_EQ(scene.Harness().ErrorCount(), 1u);
    EXPECT_TRUE(scene.Harness().Logged("地図 12"));
    scene.Story().TapAction();
    scene.Harness().RunFrames(30);
    EXPECT_EQ(scene.Story().nowTalkNum, 0) << "the story waits on the map line";

    scene.OpenMap();
    // The cooking room leads somewhere on every map in the table, so its missing move button shows
    // that no other map was used in place of map 12.
    for (const Room room : {Room::CookRoom, Room::Infirmary}) {
        scene.Harness().Press(yonkai::NameOf(room));
        scene.Harness().RunFrames(1);
        EXPECT_TRUE(scene.Find("mapPopUp")->IsShown());
        EXPECT_FALSE(scene.Find("moveButton")->IsShown());
    }
    scene.Harness().PressKey(engine::Key::Escape);
    scene.Harness().RunFrames(1);
    EXPECT_FALSE(scene.Find("mapPopUp")->IsShown()) << "Escape closes the popup first";
    scene.Harness().PressKey(engine::Key::Escape);
    // The popup was gone after one frame, but the panel closes with its delay of a tenth of a
    // second and needs more.
    scene.Harness().RunFrames(7);
    EXPECT_FALSE(scene.Find("mapPanel")->IsShown());
    // Opening the map and reading its rooms add no further errors to the one logged when the line
    // was armed.
    EXPECT_EQ(scene.Harness().ErrorCount(), 1u);
}

}  // namespace

/*
 * Saves and loads a running story through its buttons, its keys or the manager itself, and
 * compares the stored keys, the slot pictures, the labels and the line the story stands on. A
 * typical test moves the story with ReachLine, saves, changes the live state and loads, so that
 * what comes back can be told from what was there. Frames must run between the steps, because
 * panels, the question and the load take effect over later frames. Story positions count from 0,
 * so ReachLine(1) stands on the second line.
 */
#include "save/DataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>

#include "map/MapScene.h"
#include "platform/capture/PngFile.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "save/SlotKeys.h"
#include "story/ScriptText.h"

namespace {

using map_testing::MapScene;
using story_testing::Narration;
using story_testing::Script;
using story_testing::Spoken;

// The texts are the numerals one to five, so the shown text tells the line. The second line is the
// spoken one and carries the <R> mark that the label test follows.
std::string FiveLines() {
    return Script({Narration("1", "一"), Spoken("2", "二<R>赤"), Narration("3", "三"),
                   Narration("4", "四"), Narration("5", "五")});
}

// Looks the manager up in the current scene at each call and dereferences it unchecked, so that
// scene must have one.
yonkai::DataManager& Data(MapScene& scene) {
    return *scene.Harness().CurrentScene().FindComponent<yonkai::DataManager>();
}

// Saves to `slot` through its button and the question, as a player does.
void SaveThroughTheGrid(MapScene& scene, int slot) {
    scene.System().ShowSavePanel(true);
    scene.Harness().RunFrames(1);
    // The first page holds slots 0 to 9, so slot 12 needs the page turned before its button can be
    // pressed.
    if (slot >= 10) {
        scene.Harness().Press("savePage1");
        scene.Harness().RunFrames(1);
    }
    scene.Harness().Press("saveButton" + std::to_string(slot));
    scene.Harness().RunFrames(1);
    scene.Harness().Press("yesButton");
    // The save goes on after the answer, so these frames run before the panel is closed.
    scene.Harness().RunFrames(3);
    scene.System().ShowSavePanel(false);
    scene.Harness().RunFrames(1);
}

// Loads `slot` through its button and the question, as a player does; the
// load itself runs in the frames after.
void LoadThroughTheGrid(MapScene& scene, int slot) {
    scene.System().ShowLoadPanel(true);
    scene.Harness().RunFrames(1);
    // No page is turned here, so the slot must be one of 0 to 9.
    scene.Harness().Press("loadButton" + std::to_string(slot));
    scene.Harness().RunFrames(1);
    scene.Harness().Press("yesButton");
}

TEST(DataManager, ASaveWritesItsKeysInTheirOrderAndMarksTheSlotOnlyTheFirstTime) {
    std::vector<std::string> written;  // outlives the scene, which writes as it ends
    MapScene scene({.script = FiveLines()});
    scene.Scene().ReachLine(1);
    // Watching starts after the story has reached its line, which keeps the writes made on the way
    // out of the list.
    scene.Harness().Prefs().Watch([&](std::string_view key) { written.emplace_back(key); });
    SaveThroughTheGrid(scene, 12);

    std::vector<std::string> expected = {"SAVE_DATA12", "CHAPTER_DATA12", "SECTION_DATA12",
                                         "TALK_DATA12", "USING_SAVE_NUM12"};
    // The expected copies come from the SlotCopies table itself, so this compares just the order
    // of writing; the count and the names checked further down pin the table's content.
    for (const yonkai::SlotCopy& copy : yonkai::SlotCopies(12)) {
        expected.push_back(copy.slot);
    }
    std::vector<std::string> slotWrites;
    for (const std::string& key : written) {
        // Picks out the keys of slot 12 by their ending and drops whatever else is written during
        // those frames.
        if (key.ends_with("12")) {
            slotWrites.push_back(key);
        }
    }
    EXPECT_EQ(slotWrites, expected);
    // The sum is 547: five keys of the slot itself at 0 to 4, a hundred flags at 5 to 104, one key
    // at 105, 8 * 55 = 440 marks at 106 to 545, and NOW_MAP last at 546. The names below check the
    // borders of these blocks.
    EXPECT_EQ(expected.size(), 5u + 100u + 1u + 8u * 55u + 1u);
    EXPECT_EQ(expected[5], "FLAG0_SAVE12");
    EXPECT_EQ(expected[106], "MAP7CookRoom12");
    EXPECT_EQ(expected[545], "MAP14Stairs_R412");
    EXPECT_EQ(expected.back(), "NOW_MAP12");

    written.clear();
    // Saves over a slot already in use: its mark is there, so it must not be written again.
    SaveThroughTheGrid(scene, 12);
    EXPECT_EQ(std::count(written.begin(), written.end(), "USING_SAVE_NUM12"), 0);
    EXPECT_EQ(scene.Harness().Prefs().GetInt("TALK_DATA12", -1), 1);
    EXPECT_TRUE(std::filesystem::exists(scene.Harness().DataDir() / "cap_12.png"));
    // The picture is written under the .tmp name first, and a finished save leaves just the final
    // one.
    EXPECT_FALSE(std::filesystem::exists(scene.Harness().DataDir() / "cap_12.png.tmp"));
}

TEST(DataManager, TheLabelTellsTheTimeOnTheTwelveHourClockAndTheLineAsShown) {
    MapScene scene({.script = FiveLines()});
    // An hour of 21 becomes 21 - 12 = 9 in the label, with nothing to tell morning from evening.
    scene.Harness().FrameClock().SetNow({2020, 5, 3, 21, 7, 5});
    scene.Scene().ReachLine(1);
    SaveThroughTheGrid(scene, 3);
    const std::string label = scene.Harness().Prefs().GetString("SAVE_DATA3");
    EXPECT_EQ(label, "2020年05月03日09時07分05秒\nTirel:二<color=red>赤</color>");
    // The label is the third child of the slot's button. The cast gives null if another kind of
    // widget stands there, and the assert stops the test before it is used.
    auto* text = dynamic_cast<engine::Label*>(scene.Find("loadButton3")->Children()[2].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), label) << "the load grid shows the new label at once";
}

// A label the store holds as another type than text (an edit, another
// program) is no label: the slot shows what a slot without one shows.
TEST(DataManager, ASlotLabelThatIsNoTextShowsNoData) {
    // The values go into the store before the scene runs, since the manager fills the slot texts
    // without any further step from the test.
    MapScene scene({.script = FiveLines(), .prepareStore = [](engine::PreferencesStore& prefs) {
                        prefs.SetInt("SAVE_DATA2", 7);
                        prefs.SetFloat("SAVE_DATA6", 0.5f);
                        prefs.SetString("SAVE_DATA9", "");
                    }});
    auto& data = Data(scene);
    // An int or a float under the label key counts as no label, while slot 9 holds a text and
    // shows it as stored.
    for (const auto& [slot, shown] : {std::pair{2, "NO DATA"}, {6, "NO DATA"}, {9, ""}}) {
        EXPECT_EQ(data.loadText[slot]->Text(), shown) << "slot " << slot;
        EXPECT_EQ(data.saveText[slot]->Text(), shown) << "slot " << slot;
    }
}

TEST(DataManager, LoadingRestoresTheSavedFlagsAndLineButLeavesTheCounters) {
    MapScene scene({.script = FiveLines()});
    auto& prefs = scene.Harness().Prefs();
    prefs.SetInt("FLAGFLAG20", 1);
    prefs.SetInt("MAP9Libraly", 1);
    scene.Scene().ReachLine(2);
    SaveThroughTheGrid(scene, 4);

    // Moves the state off what was saved. The load must bring back the two FLAGFLAG keys and
    // MAP9Libraly, and must leave FLAG1, FLAG3 and MAP3Room3_1 at the values given here.
    prefs.SetInt("FLAGFLAG20", 0);
    prefs.SetInt("FLAGFLAG21", 1);
    prefs.SetInt("FLAG1", 5);
    prefs.SetInt("FLAG3", 1);
    prefs.SetInt("MAP3Room3_1", 1);
    prefs.SetInt("MAP9Libraly", 0);
    scene.Scene().ReachLine(4);
    scene.Story().MakeBackLog();
    LoadThroughTheGrid(scene, 4);
    scene.Harness().RunFrames(1);
    EXPECT_EQ(prefs.GetInt("TALK_DATA", -1), 1) << "one less: the reload moves on one line";
    scene.Harness().RunFrames(1);
    // Destroyed widgets stay in the tree until they are removed, so the test looks at their marks
    // and not at the number of children.
    for (const auto& entry : scene.Story().backLogButtonParent->Children()) {
        EXPECT_TRUE(entry->IsDestroyPending()) << "the backlog empties before the fade";
    }
    scene.Harness().RunUntil([&] { return scene.Scene().ShownText() == u"三"; }, 600);
    EXPECT_EQ(scene.Story().nowTalkNum, 2);
    EXPECT_EQ(prefs.GetInt("FLAGFLAG20", -1), 1);
    // This flag was not set when the slot was saved, so the load puts it back to 0 although it was
    // raised since.
    EXPECT_EQ(prefs.GetInt("FLAGFLAG21", -1), 0);
    EXPECT_EQ(prefs.GetInt("MAP9Libraly", -1), 1);
    EXPECT_EQ(prefs.GetInt("FLAG1", -1), 5);
    EXPECT_EQ(prefs.GetInt("FLAG3", -1), 1);
    EXPECT_EQ(prefs.GetInt("MAP3Room3_1", -1), 1);
}

TEST(DataManager, ASaveAtTheFirstLineLoadsAtTheFirstLine) {
    MapScene scene({.script = FiveLines()});
    scene.Scene().FinishTyping();
    SaveThroughTheGrid(scene, 0);
    scene.Scene().ReachLine(3);
    LoadThroughTheGrid(scene, 0);
    scene.Harness().RunFrames(1);
    EXPECT_EQ(scene.Harness().Prefs().GetInt("TALK_DATA", 99), -1);
    scene.Harness().RunUntil([&] { return scene.Scene().ShownText() == u"一"; }, 600);
    EXPECT_EQ(scene.Story().nowTalkNum, 0);
    EXPECT_EQ(scene.Harness().ErrorCount(), 0u);
}

TEST(DataManager, AnEmptySlotShowsNoDataAndItsLoadButtonDoesNothing) {
    MapScene scene({.script = FiveLines()});
    auto& data = Data(scene);
    EXPECT_EQ(data.loadText[7]->Text(), "NO DATA");
    EXPECT_EQ(data.saveText[7]->Text(), "NO DATA");
    EXPECT_FALSE(data.loadImage[7]->IsShown());
    scene.System().ShowLoadPanel(true);
    scene.Harness().RunFrames(1);
    // Drops the sounds made by opening the panel, so any event left at the end comes from pressing
    // the empty slot.
    scene.Harness().Audio().ClearEvents();
    scene.Harness().Press("loadButton7");
    scene.Harness().RunFrames(2);
    EXPECT_FALSE(data.loadPopup->IsShown());
    EXPECT_TRUE(scene.Harness().Audio().Events().empty());
}

TEST(DataManager, ANewGameClearsTheCountersAndMarksButKeepsTheScriptFlags) {
    MapScene scene({.script = FiveLines()});
    auto& prefs = scene.Harness().Prefs();
    // Each key starts at a value other than 0, so a cleared one shows. FLAG99 is the highest
    // counter tried, and the MAP7 and MAP14 keys are the first and last marks in the slot table's
    // order. The last three keys listed are not part of what a new game clears.
    for (const auto& [key, value] : {std::pair{"FLAG1", 4},
                                     {"FLAG99", 1},
                                     {"MAP7CookRoom", 1},
                                     {"MAP14Stairs_R4", 1},
                                     {"FLAGFLAG20", 1},
                                     {"NOW_MAP", 9},
                                     {"MAP3Room3_1", 1}}) {
        prefs.SetInt(key, value);
    }
    Data(scene).InitGameData();
    EXPECT_EQ(prefs.GetInt("FLAG1", -1), 0);
    EXPECT_EQ(prefs.GetInt("FLAG99", -1), 0);
    EXPECT_EQ(prefs.GetInt("MAP7CookRoom", -1), 0);
    EXPECT_EQ(prefs.GetInt("MAP14Stairs_R4", -1), 0);
    EXPECT_EQ(prefs.GetInt("FLAGFLAG20", -1), 1);
    EXPECT_EQ(prefs.GetInt("NOW_MAP", -1), 9);
    EXPECT_EQ(prefs.GetInt("MAP3Room3_1", -1), 1);
}

TEST(DataManager, AUsedSlotWhosePictureIsGoneStillShowsItsLabelOnAFullGrid) {
    MapScene first({.script = FiveLines()});
    first.Scene().FinishTyping();
    SaveThroughTheGrid(first, 5);
    std::filesystem::remove(first.Harness().DataDir() / "cap_5.png");
    // Entering the scene again builds a new manager, which reads the slots from the store and the
    // disk. The picture is gone by then, but the slot's keys are still there.
    auto& data = first.Harness().Enter<yonkai::DataManager>("Game");
    EXPECT_EQ(data.saveButtonParent->ChildCount(), 21u) << "twenty slots and the quick one";
    EXPECT_EQ(data.loadButtonParent->ChildCount(), 21u);
    EXPECT_FALSE(data.loadImage[5]->IsShown());
    EXPECT_NE(data.loadText[5]->Text(), "NO DATA");
    EXPECT_EQ(first.Harness().ErrorCount(), 1u) << "one line for the missing picture";
}

// A PNG signature and header chunk claiming `side` x `side` pixels, and
// nothing after: decoding it would first ask for side * side * 4 bytes.
std::string HeaderClaiming(std::uint32_t side) {
    // The length is given because the literal holds zero bytes, at which a plain C string would
    // end: 8 bytes of signature, 4 of chunk length and 4 of chunk type make 16.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Writes the side twice, as width and as height, with the highest byte first as PNG wants it:
    // 20000 is 0x4E20 and becomes 00 00 4E 20.
    for (int copy = 0; copy < 2; ++copy) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>((side >> shift) & 0xFF);
        }
    }
    // Five more bytes complete the 13 of the header's data, and the other four stand where the
    // chunk's checksum goes. At a side of 20000, the pixels claimed would take 1.6 billion bytes.
    return bytes + std::string("\x08\x02\0\0\0\0\0\0\0", 9);
}

TEST(DataManager, ASlotPictureThatNoScreenCouldGiveLeavesThePlainSlotWithOneErrorLine) {
    MapScene first({.script = FiveLines()});
    first.Scene().FinishTyping();
    SaveThroughTheGrid(first, 5);
    const std::filesystem::path picture = first.Harness().DataDir() / "cap_5.png";
    std::string good;
    {
        // The inner block closes the file before the cases below write over it.
        std::ifstream in(picture, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A log of its own keeps anything WritePng reports out of the harness's error count.
    engine::Log quiet;
    ASSERT_TRUE(
        engine::WritePng(engine::RgbImage(1, 1), first.Harness().DataDir() / "dot.png", quiet));
    std::string dot;
    {
        std::ifstream in(first.Harness().DataDir() / "dot.png", std::ios::binary);
        dot.assign(std::istreambuf_iterator<char>(in), {});
    }
    const struct {
        const char* what;
        std::optional<std::string> bytes;  // none: the slot's own picture stays
        bool shown;
    } cases[] = {
        {"the picture the save took", std::nullopt, true},
        {"cut in half", good.substr(0, good.size() / 2), false},
        {"not a PNG", "GIF89a and then some", false},
        {"one pixel", dot, false},
        {"20000 x 20000", HeaderClaiming(20000), false},
        {"4 billion wide", HeaderClaiming(0xFFFFFFFFu), false},
    };
    // The order matters: the case without bytes must come first, while the picture from the save
    // is still on disk. The later ones each replace the whole file.
    for (const auto& c : cases) {
        if (c.bytes) {
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before the scene reads it.
            std::ofstream(picture, std::ios::binary | std::ios::trunc) << *c.bytes;
        }
        // The harness is shared by the cases and its error count keeps growing, so each case is
        // judged by the difference.
        const std::size_t errorsBefore = first.Harness().ErrorCount();
        auto& data = first.Harness().Enter<yonkai::DataManager>("Game");
        EXPECT_EQ(data.loadImage[5]->IsShown(), c.shown) << c.what;
        EXPECT_NE(data.loadText[5]->Text(), "NO DATA") << c.what;
        EXPECT_EQ(first.Harness().ErrorCount() - errorsBefore, c.shown ? 0u : 1u) << c.what;
    }
}

// A slot's line as read back from a store that was edited or damaged: the
// load still lands on a line of the section, never past either end of it.
TEST(DataManager, ASlotLineOutOfAnyRangeLoadsALineOfTheSection) {
    MapScene scene({.script = FiveLines()});
    scene.Scene().ReachLine(2);
    SaveThroughTheGrid(scene, 4);
    auto& prefs = scene.Harness().Prefs();
    const std::string key = yonkai::SlotKey("TALK_DATA", 4);
    const struct {
        const char* what;
        std::function<void()> store;
        int line;  // where the story lands
    } cases[] = {
        {"the highest int", [&] { prefs.SetInt(key, std::numeric_limits<int>::max()); }, 4},
        {"the lowest int", [&] { prefs.SetInt(key, std::numeric_limits<int>::min()); }, 0},
        {"a negative line", [&] { prefs.SetInt(key, -5); }, 0},
        {"a text", [&] { prefs.SetString(key, "three"); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces just the slot's line. The label and the mark of the real save stay, so the slot
        // can still be loaded through the grid.
        c.store();
        LoadThroughTheGrid(scene, 4);
        // RunUntil tells whether the condition came true within the 600 frames, so a load that
        // lands elsewhere fails here.
        EXPECT_TRUE(scene.Harness().RunUntil(
            [&] {
                return scene.Story().nowTalkNum == c.line && !scene.Scene().ShownText().empty();
            },
            600));
        // A load landing where the last one did holds from its first frame:
        // let its fade end before the next.
        scene.Harness().RunFrames(400);
    }
}

TEST(DataManager, F5SavesToTheQuickSlotWhichTheGridsShowAndF9LoadsIt) {
    MapScene scene({.script = FiveLines()});
    scene.Scene().ReachLine(1);
    // The quick save asks no question, so two frames are enough for its keys and its note to show.
    scene.Harness().PressKey(engine::Key::F5);
    scene.Harness().RunFrames(2);
    EXPECT_TRUE(scene.Find("quickNote")->IsShown());
    EXPECT_EQ(scene.Harness().Prefs().GetInt("TALK_DATA20", -1), 1);
    EXPECT_EQ(scene.Harness().Prefs().GetInt("USING_SAVE_NUM20", 0), 1);
    EXPECT_NE(Data(scene).loadText[yonkai::kQuickSlot]->Text(), "NO DATA");

    scene.Scene().ReachLine(3);
    scene.Harness().PressKey(engine::Key::F9);
    scene.Harness().RunUntil(
        [&] { return scene.Story().nowTalkNum == 1 && !scene.Find("FadeObject")->IsShown(); }, 600);

    scene.System().ShowLoadPanel(true);
    scene.Harness().RunFrames(1);
    // The quick slot has number 20, after the twenty ordinary ones, and sits on the third page,
    // where the buttons of the first are hidden.
    scene.Harness().Press("loadPage2");
    scene.Harness().RunFrames(1);
    EXPECT_TRUE(scene.Find("loadButton20")->IsShownInTree());
    EXPECT_FALSE(scene.Find("loadButton0")->IsShown());
    EXPECT_EQ(scene.Harness().ErrorCount(), 0u);
}

// Saves made while the story is busy keep the line the story stands on,
// and loading them leaves a story that goes on.
TEST(DataManager, ASaveWhileTheStoryIsBusyLoadsIntoAStoryThatGoesOn) {
    using Col = yonkai::Define::CSVdata;
    // The first line is long so that it is still typing after three frames. Both answers of the
    // choice jump to number 3, the map line, which is position 2 when counting from 0.
    const std::string script = Script({Narration("1", "とても長い一行目がゆっくり表示されていく"),
                                       Narration("2", "どちらへ",
                                                 {{Col::Action, "選択肢2"},
                                                  {Col::ChoiceA, "右"},
                                                  {Col::ChoiceJumpNumA, "3"},
                                                  {Col::ChoiceB, "左"},
                                                  {Col::ChoiceJumpNumB, "3"}}),
                                       map_testing::MapLine("3", "0"), Narration("4", "四")});
    struct Case {
        const char* busy;
        int line;  // the position the save is made at
        // Brings a fresh scene into the busy state; goesOn then takes the player's next step after
        // the load and tells whether the story followed.
        std::function<void(MapScene&)> reach;
        std::function<bool(MapScene&)> goesOn;  // after the load
    };
    const Case cases[] = {
        {"typing", 0, [](MapScene& s) { s.Harness().RunFrames(3); },
         [](MapScene& s) {
             s.Scene().FinishTyping();
             s.Harness().RunFrames(1);
             s.Story().TapAction();
             return s.Story().nowTalkNum == 1;
         }},
        {"a choice", 1,
         [](MapScene& s) {
             s.Scene().ReachLine(1);
             s.Harness().RunFrames(2);
         },
         [](MapScene& s) {
             s.Harness().RunUntil([&] { return s.Find("ChoicePanel")->IsShown(); }, 600);
             s.Harness().Press("ChoiceButton0");
             s.Harness().RunFrames(2);
             return s.Story().nowTalkNum == 2;
         }},
        {"a move through the map", 2,
         [](MapScene& s) {
             s.Scene().ReachLine(1);
             s.Harness().RunUntil([&] { return s.Find("ChoicePanel")->IsShown(); }, 600);
             s.Harness().Press("ChoiceButton0");
             // The story stops playing once the map line has handed over to the map, and only then
             // is a place chosen.
             s.Harness().RunUntil([&] { return !s.Story().isPlaying; }, 600);
             s.Map().selectingSection = 0;
             s.Map().MovePlace();
             s.Harness().RunFrames(30);  // in the fade to black
         },
         [](MapScene& s) {
             s.Harness().RunUntil([&] { return !s.Story().isPlaying; }, 600);
             // The map button is back and the story still stands on the map line, so the player
             // can choose a place again.
             return s.Find("mapButton")->IsShown() && s.Story().nowTalkNum == 2;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.busy);
        MapScene scene({.script = script});
        c.reach(scene);
        // Selects the slot by hand and calls the manager directly, so the save starts in the busy
        // state itself, without the frames that going through the grid would run.
        Data(scene).selectingNum = 6;
        Data(scene).SaveButton();
        scene.Harness().RunFrames(2);
        EXPECT_EQ(scene.Harness().Prefs().GetInt("TALK_DATA6", -1), c.line);

        // Gives whatever was under way time to play out, so the load does not start in the middle
        // of it.
        scene.Harness().RunFrames(300);
        Data(scene).selectingNum = 6;
        Data(scene).LoadButton();
        scene.Harness().RunUntil(
            [&] {
                // The line number alone may match from the first frame, because the story need not
                // have moved since the save; the fade must be over too.
                return scene.Story().nowTalkNum == c.line && !scene.Find("FadeObject")->IsShown();
            },
            900);
        EXPECT_TRUE(c.goesOn(scene));
        EXPECT_EQ(scene.Harness().ErrorCount(), 0u);
    }
}

TEST(DataManager, APictureThatCannotBeWrittenStillLeavesTheSaveOfItsKeys) {
    MapScene scene({.script = FiveLines()});
    scene.Scene().FinishTyping();
    // A folder in the way of the picture's temporary file.
    std::filesystem::create_directories(scene.Harness().DataDir() / "cap_8.png.tmp");
    SaveThroughTheGrid(scene, 8);
    // The slot is marked as used and has its label although the folder blocks the picture, so a
    // failed picture does not hold back the keys.
    EXPECT_EQ(scene.Harness().Prefs().GetInt("USING_SAVE_NUM8", 0), 1);
    EXPECT_TRUE(scene.Harness().Prefs().HasKey("SAVE_DATA8"));
    EXPECT_EQ(scene.Harness().ErrorCount(), 1u) << "one line for the picture";
    // No picture file could be written for this slot, so what the grid shows comes from the
    // capture in memory.
    EXPECT_TRUE(Data(scene).loadImage[8]->IsShown()) << "the grids still show what was taken";
}

}  // namespace

/*
 * Loads the map table, prepares one map from it at a time and carries the player's pick over to
 * the story. MakeMap copies a row into jumpSection, from which the room buttons take
 * selectingSection. MovePlace then either sends the story straight to a fixed line or stores the
 * section and starts a fade, at whose end MoveScene changes the section. The table has to be
 * loaded before MakeMap can find a row, and the furthest map reached is kept both in nowMap and in
 * the store.
 */
#include "map/MapManager.h"

#include <algorithm>
#include <string>

#include "map/MapRules.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/resources/Resources.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/text/Utf.h"
#include "platform/widgets/Image.h"
#include "story/AlphaSteps.h"
#include "story/FlagKeys.h"
#include "story/StoryManager.h"
#include "system/SEManager.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

constexpr std::string_view kMapResource = "CSVdata/Map";
constexpr float kMoveFadeStep = 0.01f;

// The one mark each map number lights: a room's, or a floor selector's.
struct MapMark {
    int map;
    bool onFloorSelector;
    // A position in floorEventIcon when onFloorSelector is set, otherwise in eventIcon, where it
    // is the room's value.
    int index;
};
constexpr MapMark kMarks[] = {
    {1, false, static_cast<int>(Room::Room3_1)},
    {2, false, static_cast<int>(Room::Room1_1)},
    {3, false, static_cast<int>(Room::Room2_1)},
    {4, false, static_cast<int>(Room::Infirmary)},
    {5, false, static_cast<int>(Room::ScienceLabo)},
    {kFirstFloorMap, true, 0},
    {kEntranceMap, false, static_cast<int>(Room::Entrance)},
    {9, false, static_cast<int>(Room::Corridor_3)},
    {10, false, static_cast<int>(Room::Libraly)},
};

// An index past the end is ignored, so a scene with fewer marks than rooms simply shows none.
void ShowAt(const std::vector<engine::Widget*>& marks, int index, bool show) {
    if (index >= 0 && index < static_cast<int>(marks.size())) {
        engine::ShowIfPresent(marks[static_cast<std::size_t>(index)], show);
    }
}

}  // namespace

void MapManager::OnSceneStart() {
    jumpSection.fill(0);
    // A game loaded or resumed inside a room's section marks that room on
    // the furthest map reached, as the game played through would.
    nowMap = GetServices().prefs.GetInt(Define::NowMap, 0);
    StartTask(LoadMapData());
}

engine::FrameTask MapManager::LoadMapData() {
    engine::Log& log = GetServices().log;
    log.Info("LoadMapData");
    // Emptied before the lookup, so when the resource is absent every map number falls outside the
    // table and MakeMap takes its error path.
    movePointList.clear();
    const auto text = GetServices().resources.Text(kMapResource);
    if (text) {
        movePointList = ReadMapTable(engine::ToUtf16(*text), csvReader, kMapResource, log);
    } else {
        log.Error(std::string(kMapResource) + " が見つかりません。どの地図からも移動できません");
    }
    // The table is already complete here; the await comes last and makes the function a coroutine.
    co_await engine::NextFrame{};
}

void MapManager::MakeMap(int mapNum) {
    engine::Log& log = GetServices().log;
    engine::PreferencesStore& prefs = GetServices().prefs;
    // Preparing an earlier map never lowers the stored number: with 5 stored, map 3 leaves 5 and
    // map 6 raises it to 6.
    nowMap = std::max(prefs.GetInt(Define::NowMap, mapNum), mapNum);
    prefs.SetInt(Define::NowMap, nowMap);
    // With 10 stored, the entrance map takes the row and the mark of map 10. Only the local number
    // changes: MovePlace tests the map of the story's line, which still says entrance.
    if (mapNum == kEntranceMap) {
        mapNum = nowMap;  // the furthest map reached, at least this one
    }
    log.Info("mapNum" + std::to_string(mapNum));

    const bool inTable = mapNum >= 0 && mapNum < static_cast<int>(movePointList.size());
    if (inTable) {
        jumpSection = movePointList[static_cast<std::size_t>(mapNum)];
    } else {
        log.Error("地図 " + std::to_string(mapNum) + " は " + std::string(kMapResource) + " (" +
                  std::to_string(movePointList.size()) +
                  " 枚) にありません。部屋は見られますが、移動はできません");
        // Without this the sections of the map prepared before would stay enterable.
        jumpSection.fill(0);
    }
    // ShowMark only turns a mark on, so the one lit for the previous map has to be hidden first.
    for (engine::Widget* mark : floorEventIcon) {
        engine::ShowIfPresent(mark, false);
    }
    for (engine::Widget* mark : eventIcon) {
        engine::ShowIfPresent(mark, false);
    }
    if (inTable) {
        ShowMark(mapNum);
    }
    ShowOpenRooms();
}

// A number without an entry in kMarks, such as 0 or 6, lights nothing.
void MapManager::ShowMark(int mapNum) {
    for (const MapMark& mark : kMarks) {
        if (mark.map == mapNum) {
            ShowAt(mark.onFloorSelector ? floorEventIcon : eventIcon, mark.index, true);
        }
    }
}

void MapManager::ShowOpenRooms() {
    for (std::size_t room = 0; room < roomOpenMark.size(); ++room) {
        engine::ShowIfPresent(roomOpenMark[room], jumpSection[room] != 0);
    }
}

// Tries the destinations in order: the entrance event, the fixed lines of the first-floor map,
// then the room's own section. The fixed lines are jumped to at once; only the last case goes
// through the fade.
void MapManager::MovePlace() {
    engine::PreferencesStore& prefs = GetServices().prefs;
    PlaySelect();
    GetServices().log.Info("MovePlace");
    systemManager->isAutoMode = false;
    systemManager->isSkipMode = false;
    storyManager->isPlaying = true;
    // A room may be picked from any line once the map has been shown: the
    // line's choice, timer or jump must not go on under the move.
    storyManager->EndLineTasks();
    // Stored before the branches, so the picked section outlasts a detour to a fixed line and
    // MoveCheckingPlace can read it back.
    prefs.SetInt(Define::NowCheckingPlace, selectingSection);

    const int map = storyManager->nowTalkData.map;
    // Happens once while the flag stays set: later first-floor picks on this map go on to the
    // room's own section.
    if (map == kEntranceMap && Check1stFloor(selectingRoom) &&
        prefs.GetInt(FlagKey(kEntranceFlag), 0) == 0) {
        prefs.SetInt(FlagKey(kEntranceFlag), 1);
        CloseMap();
        storyManager->ChangeSectionByMap(kEntranceSection, kEntranceLine);
        return;
    }
    if (map == kFirstFloorMap) {
        if (Check1stFloor(selectingRoom)) {
            CloseMap();
            storyManager->ChangeSectionByMap(kMainSection, kFirstFloorLine);
            return;
        }
        // Counts the picks above the first floor, including those sent to the fourth-floor line;
        // first-floor picks have returned by now.
        prefs.SetInt(RoomCountKey(), prefs.GetInt(RoomCountKey(), 0) + 1);
        if (Check4thFloor(selectingRoom)) {
            CloseMap();
            storyManager->ChangeSectionByMap(kMainSection, kFourthFloorLine);
            return;
        }
    }
    GetServices().log.Info("遷移先セクション" + std::to_string(selectingSection));
    CloseMap();
    prefs.SetInt(Define::sectionData, selectingSection);
    prefs.SetInt(Define::talkData, 0);
    StartMove();
}

// Makes the move to the section MovePlace stored, without testing for the fixed lines again. If
// none is stored, the section selected now is used.
void MapManager::MoveCheckingPlace() {
    engine::PreferencesStore& prefs = GetServices().prefs;
    GetServices().log.Info("MovePlace");
    systemManager->isAutoMode = false;
    systemManager->isSkipMode = false;
    storyManager->isPlaying = true;
    // Has to be set before StartMove, since MoveScene reads the section from this field when the
    // fade ends.
    selectingSection = prefs.GetInt(Define::NowCheckingPlace, selectingSection);
    storyManager->nowTalkNum = 0;
    // The line that asked for the move is gone under the fade: a tap now
    // would show the lines after it.
    storyManager->EndLineTasks();
    engine::ShowIfPresent(mapBackBlack, false);
    engine::ShowIfPresent(mapPopUp, false);
    systemManager->ShowMapPanel(false);
    prefs.SetInt(Define::sectionData, selectingSection);
    prefs.SetInt(Define::talkData, 0);
    StartMove();
}

void MapManager::CloseMap() {
    engine::ShowIfPresent(mapBackBlack, false);
    engine::ShowIfPresent(mapPopUp, false);
    systemManager->ShowMapPanel(false);
}

bool MapManager::Check1stFloor(Room r) {
    GetServices().log.Info("Check1stFloor" + std::string(NameOf(r)));
    return FloorOf(r) == 0;
}

bool MapManager::Check4thFloor(Room r) {
    GetServices().log.Info("Check4thFloor" + std::string(NameOf(r)));
    // Floors count from 0, so the fourth is 3.
    return FloorOf(r) == 3;
}

void MapManager::StartMove() {
    // A fade still running is stopped first; otherwise two tasks would step the same overlay and
    // each change the section.
    StopTask(moveTask);
    moveTask = StartTask(MoveScene());
}

void MapManager::CancelMove() {
    if (moveTask == engine::TaskScheduler::kNoTask) {
        return;
    }
    // The fade it was stepping is the story's, which the load's reload
    // takes over from where it stands.
    StopTask(moveTask);
    moveTask = engine::TaskScheduler::kNoTask;
    GetServices().log.Info("ロードで移動を取りやめ");
}

// Fades the overlay from transparent, then changes the section. With no overlay the steps still
// run, so the move still completes.
engine::FrameTask MapManager::MoveScene() {
    // Lives in the coroutine's frame, so the pointer and the reference handed to StepAlpha stay
    // valid while the task is suspended.
    engine::Color fade{0.0f, 0.0f, 0.0f, 0.0f};
    if (fadeObj != nullptr) {
        fadeObj->SetColor(fade);
        fadeObj->SetShown(true);
    }
    co_await StepAlpha(&fade.a, kMoveFadeStep, [&] {
        if (fadeObj != nullptr) {
            fadeObj->SetColor(fade);
        }
    });
    // Cleared before the section change, so that a CancelMove from here on finds no move and
    // returns early.
    moveTask = engine::TaskScheduler::kNoTask;
    storyManager->ChangeSectionByMap(selectingSection, 0);
    co_await engine::NextFrame{};
}

void MapManager::PlaySelect() {
    if (seManager != nullptr) {
        seManager->PlaySE(SoundEffect::Select);
    }
}

}  // namespace yonkai

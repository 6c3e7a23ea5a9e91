#pragma once

#include <array>
#include <vector>

#include "map/MapTable.h"
#include "map/Room.h"
#include "platform/core/Component.h"
#include "story/CSVReader.h"

namespace engine {
class Image;
class Label;
class Widget;
}  // namespace engine

namespace yonkai {

class SEManager;
class StoryManager;
class SystemManager;

// The school map of the Game scene: the map table, the map prepared for the
// current map line, the map screen's handlers and the move of the story to
// the room the player picked.
//
// The table is read at scene start and again each time the map panel opens
// or closes, always whole within one step, so a map is never prepared from
// half a table. A map number the table has no row for prepares a map on
// which every room can be read about and none can be entered, so the story
// waits on its map line with the menu still working.
class MapManager final : public engine::Component {
public:
    using Room = yonkai::Room;

    Room selectingRoom = Room::CookRoom;
    engine::Widget* mapPopUp = nullptr;
    engine::Label* roomNameLabel = nullptr;
    engine::Label* roomIndexLabel = nullptr;
    std::array<engine::Widget*, kFloorCount> floorPanel{};
    engine::Widget* moveButton = nullptr;
    StoryManager* storyManager = nullptr;
    RoomSections jumpSection{};
    int selectingSection = 0;
    std::vector<engine::Widget*> floorEventIcon;
    std::vector<engine::Widget*> eventIcon;
    engine::Widget* mapBackBlack = nullptr;
    engine::Image* fadeObj = nullptr;
    SEManager* seManager = nullptr;
    SystemManager* systemManager = nullptr;
    CSVReader csvReader;
    std::vector<RoomSections> movePointList;
    int nowMap = 0;

    // The map screen's own marks: on each room button, the one that tells
    // the room leads somewhere on the prepared map; on each floor selector,
    // the one that tells its floor is shown.
    std::array<engine::Widget*, kRoomCount> roomOpenMark{};
    std::array<engine::Widget*, kFloorCount> floorShownMark{};

    void OnSceneStart() override;

    engine::FrameTask LoadMapData();
    void MakeMap(int mapNum);
    void MovePlace();
    void MoveCheckingPlace();
    bool Check1stFloor(Room r);
    bool Check4thFloor(Room r);
    engine::FrameTask MoveScene();
    // Ends a move under way: a load has put the story elsewhere.
    void CancelMove();

    // The map screen (MapManagerScreen.cpp).
    void ChangeFloorPanel(int f);
    void RoomButton(int r);
    void ShowPopup(bool show);

private:
    void StartMove();
    void CloseMap();
    void ShowMark(int mapNum);
    void ShowOpenRooms();
    void PlaySelect();

    engine::TaskScheduler::TaskId moveTask = engine::TaskScheduler::kNoTask;
};

}  // namespace yonkai

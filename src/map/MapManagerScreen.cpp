// The map screen's handlers: the floor selectors, the room buttons and the
// room popup.
#include <string>

#include "map/MapManager.h"
#include "map/RoomText.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/widgets/Label.h"

namespace yonkai {

// Shows the panel and the mark of floor f and hides the rest. A value outside 0 to 3 matches no
// index and hides them all.
void MapManager::ChangeFloorPanel(int f) {
    PlaySelect();
    for (int i = 0; i < kFloorCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (floorPanel[index] != nullptr) {
            floorPanel[index]->SetShown(i == f);
        }
        if (floorShownMark[index] != nullptr) {
            floorShownMark[index]->SetShown(i == f);
        }
    }
}

void MapManager::RoomButton(int r) {
    PlaySelect();
    // Checked before the cast, because r also indexes jumpSection below.
    if (r < 0 || r >= kRoomCount) {
        GetServices().log.Error("部屋番号 " + std::to_string(r) + " の部屋はありません");
        return;
    }
    selectingRoom = static_cast<Room>(r);
    const RoomText text = RoomTextOf(selectingRoom);
    if (roomNameLabel != nullptr) {
        roomNameLabel->SetText(text.name);
    }
    if (roomIndexLabel != nullptr) {
        roomIndexLabel->SetText(text.description);
    }
    if (mapPopUp != nullptr) {
        mapPopUp->SetShown(true);
    }
    // Read from the map MakeMap prepared last, and kept for MovePlace. Section 0 marks a room that
    // can't be entered: its text is still shown, but the move button is hidden.
    selectingSection = jumpSection[static_cast<std::size_t>(r)];
    if (moveButton != nullptr) {
        moveButton->SetShown(selectingSection != 0);
    }
}

// Only opening plays the sound. RoomButton shows the popup itself, having already played it.
void MapManager::ShowPopup(bool show) {
    if (show) {
        PlaySelect();
    }
    if (mapPopUp != nullptr) {
        mapPopUp->SetShown(show);
    }
}

}  // namespace yonkai

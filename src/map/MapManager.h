#pragma once

#include "map/Room.h"
#include "platform/core/Component.h"

namespace yonkai {

class StoryManager;

// The school map of the Game scene. So far it holds what the story's
// exploration check reads: the highest map number prepared and the room the
// player chose last.
class MapManager final : public engine::Component {
public:
    using Room = yonkai::Room;

    Room selectingRoom = Room::CookRoom;
    int nowMap = 0;

    StoryManager* storyManager = nullptr;
};

}  // namespace yonkai

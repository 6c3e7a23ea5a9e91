#pragma once

#include <string>
#include <string_view>

#include "map/MapManager.h"
#include "story/StoryScene.h"
#include "system/SystemManager.h"

namespace map_testing {

// A line that arms map `map` once typed.
std::string MapLine(std::string_view n, std::string_view map,
                    std::string_view action = "ワールドマップ");

// A section of `count` narrated lines "行1", "行2", … whose first line is
// `firstLine` (empty: narration too).
std::string LongSection(int count, const std::string& firstLine = {});

// The Game scene of a StoryScene, with the map and the menu at hand and the
// steps a player takes on the map.
class MapScene {
public:
    explicit MapScene(const story_testing::StoryScene::Setup& setup);

    story_testing::StoryScene& Scene() { return scene; }
    testing_support::SceneHarness& Harness() { return scene.Harness(); }
    yonkai::StoryManager& Story() { return scene.Story(); }
    yonkai::MapManager& Map() { return *map; }
    yonkai::SystemManager& System() { return *system; }
    engine::Widget* Find(std::string_view name) { return scene.Find(name); }

    // Runs until the first line is typed out and its map armed.
    void ArmMap();
    // Opens the map with its button and waits until it is shown.
    void OpenMap();
    // Shows the room's floor, taps the room and presses the move button.
    void MoveTo(yonkai::Room room);
    // How many times the Select effect has played so far.
    int SelectsPlayed();

private:
    story_testing::StoryScene scene;
    yonkai::MapManager* map;
    yonkai::SystemManager* system;
};

}  // namespace map_testing

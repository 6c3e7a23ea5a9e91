/*
 * Writes script lines that arm a map and carries out a player's steps on a running story scene.
 * The steps build on each other: typing must end before the map is armed, and a room can be tapped
 * only once the map is open. Presses are followed by frames so that the scene can react.
 */
#include "map/MapScene.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "story/ScriptText.h"

namespace map_testing {

using Col = yonkai::Define::CSVdata;

std::string MapLine(std::string_view n, std::string_view map, std::string_view action) {
    return story_testing::Narration(n, "どこへ行こう",
                                    {{Col::Action, action}, {Col::JumpNum, "0"}, {Col::Map, map}});
}

std::string LongSection(int count, const std::string& firstLine) {
    std::string script = "TalkNum,ActorName,header\n";
    for (int n = 1; n <= count; ++n) {
        const std::string number = std::to_string(n);
        script += (n == 1 && !firstLine.empty()) ? firstLine
                                                 : story_testing::Narration(number, "行" + number);
        script += "\n";
    }
    return script;
}

// The scene is declared before the two pointers and so exists when they are looked up in it; it
// owns what they point to.
MapScene::MapScene(const story_testing::StoryScene::Setup& setup)
    : scene(setup),
      map(scene.Harness().CurrentScene().FindComponent<yonkai::MapManager>()),
      system(scene.Harness().CurrentScene().FindComponent<yonkai::SystemManager>()) {}

void MapScene::ArmMap() {
    scene.FinishTyping();
    scene.RunFrames(1);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_FALSE(Story().isPlaying) << "the map line did not arm the map";
}

void MapScene::OpenMap() {
    Harness().Press("mapButton");
    Harness().RunUntil([this] { return Find("mapPanel")->IsShown(); }, 30);
}

void MapScene::MoveTo(yonkai::Room room) {
    Harness().Press("floorButton" + std::to_string(yonkai::FloorOf(room)));
    scene.RunFrames(1);
    Harness().Press(yonkai::NameOf(room));
    scene.RunFrames(1);
    Harness().Press("moveButton");
    scene.RunFrames(1);
}

int MapScene::SelectsPlayed() {
    int count = 0;
    for (const engine::AudioEvent& event : Harness().Audio().Events()) {
        count += event.kind == engine::AudioEvent::Kind::PlayEffect &&
                 event.clip.find("Select") != std::string::npos;
    }
    return count;
}

}  // namespace map_testing

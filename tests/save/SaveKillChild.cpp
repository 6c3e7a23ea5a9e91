// The child of the kill test: saves to random slots again and again until
// it is killed. Every save carries one number v in everything it copies
// (the flags, the room picked last, the exploration marks, the furthest map),
// in its label's time and, through the line it stands on, in its position,
// so a slot read back tells whether all of it came from one save.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "map/MapScene.h"
#include "platform/core/Scene.h"
#include "save/DataManager.h"
#include "save/SaveKillEncoding.h"
#include "save/SlotKeys.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        return 2;
    }
    map_testing::MapScene scene(
        {.script = map_testing::LongSection(save_testing::kLines), .dataDir = argv[1]});
    auto& data = *scene.Harness().CurrentScene().FindComponent<yonkai::DataManager>();
    auto& prefs = scene.Harness().Prefs();
    std::mt19937 random(static_cast<unsigned>(std::stoul(argv[2])));
    // Tells the test that the saving begins, so that its kill lands in it.
    std::ofstream(std::filesystem::path(argv[1]) / "child-ready").flush();
    for (;;) {
        const int v = static_cast<int>(random() % save_testing::kValues);
        const int slot = static_cast<int>(random() % yonkai::kSlotCount);
        for (const yonkai::SlotCopy& copy : yonkai::SlotCopies(slot)) {
            prefs.SetInt(copy.live, v);
        }
        scene.Harness().FrameClock().SetNow(save_testing::TimeOf(v));
        scene.Story().nowTalkNum = save_testing::LineOf(v);
        scene.Story().SetTalkData();
        scene.Harness().CurrentScene().Tasks().Start(data.DataSave(slot));
        scene.Harness().RunFrames(2);
    }
}

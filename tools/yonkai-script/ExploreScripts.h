#pragma once

#include <set>
#include <string>
#include <vector>

#include "story/StoryData.h"

namespace engine {
class Log;
class Resources;
}  // namespace engine

namespace yonkai::explore {

// One section's script as the game loads it.
struct ScriptFile {
    std::string name;  // e.g. "CSVdata/Chapter0 - Section3.csv"
    int chapter = 0;
    int section = 0;
    std::vector<StoryData> lines;
};

// Every section script under the assets folder, in chapter and section order.
std::vector<ScriptFile> ReadScripts(const engine::Resources& resources, engine::Log& log);

// The lines marked as meant to be unreachable in CSVdata/Unreached.txt, as
// "FILE:LINE" (the line counted from 1); every other line must be reached.
std::set<std::string> IntendedUnreached(const engine::Resources& resources);

}  // namespace yonkai::explore

#pragma once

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

}  // namespace yonkai::explore

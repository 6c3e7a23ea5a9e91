#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "ExploreScripts.h"

namespace engine {
class Log;
class Resources;
}  // namespace engine

namespace yonkai::explore {

// Where the story can go from each line, over-approximated from the scripts
// and the map table, so that the explorer knows which flags can still be
// read: two states that differ only in flags no line ahead checks play the
// same.
class StoryFlow {
public:
    // What the game keeps besides flags that only some lines read: the
    // exploration marks, the room picked last and the see-all choice's marks.
    static constexpr std::string_view kMarks = "exploration marks";
    static constexpr std::string_view kRoom = "room picked last";
    static constexpr std::string_view kSeenOptions = "options seen";

    StoryFlow(const engine::Resources& resources, engine::Log& log);

    // Whether a line ahead of `line` (counted from 0), or the line itself, can
    // read the flag `name` ("FLAG20", or a map counter "FLAG1").
    bool CanRead(int chapter, int section, int line, std::string_view name) const;

    // Whether the player decides at the line: a choice or a map.
    bool Decides(int chapter, int section, int line) const {
        return decisions.contains({chapter, section, line});
    }

    const std::vector<ScriptFile>& Scripts() const { return scripts; }

private:
    using Line = std::tuple<int, int, int>;

    std::vector<ScriptFile> scripts;
    // For each flag, every line from which a check of it can be reached.
    std::map<std::string, std::set<Line>, std::less<>> readersAhead;
    std::set<Line> mapLines;
    std::set<Line> decisions;
};

}  // namespace yonkai::explore

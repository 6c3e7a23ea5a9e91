/*
 * Turns the story scripts and the map table into a graph of lines and works out, for each flag,
 * from which lines a check of it can still be reached. The constructor does all of this once: it
 * records each step backwards, from target to source, collects the lines that check something, and
 * then walks from those checks towards earlier lines. The queries afterwards only look up the
 * finished sets. A step too many merely keeps a flag relevant for longer, while a missed step
 * would let two states that play differently pass for the same.
 */
#include "ExploreFlow.h"

#include <deque>

#include "map/MapRules.h"
#include "map/MapTable.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/text/Utf.h"
#include "story/CSVReader.h"
#include "story/Define.h"

namespace yonkai::explore {

namespace {

using Action = Define::Action;

// Where the map's own rules send the story, besides the sections the table
// names: the first and fourth floor lines of the main section, and the
// entrance section.
constexpr int kRuleLines[] = {kFirstFloorLine, kFourthFloorLine};

}  // namespace

StoryFlow::StoryFlow(const engine::Resources& resources, engine::Log& log)
    : scripts(ReadScripts(resources, log)) {
    // The sections each map row leads to; the entrance map may show any row.
    std::vector<std::set<int>> rowSections;
    std::set<int> anySection;
    if (const auto table = resources.Text("CSVdata/Map")) {
        const CSVReader reader;
        for (const RoomSections& row :
             ReadMapTable(engine::ToUtf16(*table), reader, "CSVdata/Map", log)) {
            std::set<int>& sections = rowSections.emplace_back();
            for (int section : row) {
                // A 0 in the table is taken as no section, so it must not become a target.
                if (section != 0) {
                    sections.insert(section);
                    anySection.insert(section);
                }
            }
        }
    }
    // A map number without a row of its own falls back to the sections of all rows, which keeps
    // the result an over-approximation. If the table could not be read, both sets are empty and a
    // map leads only to the fixed targets added in the switch below.
    const auto sectionsOfMap = [&](int map) -> const std::set<int>& {
        if (map == kEntranceMap || map < 0 || map >= static_cast<int>(rowSections.size())) {
            return anySection;
        }
        return rowSections[static_cast<std::size_t>(map)];
    };

    // Every line a line can lead to; unknown targets are simply not there.
    std::map<Line, std::vector<Line>> comesFrom;
    // Edges are stored under their target because the search below runs backwards. The target is
    // not checked against the scripts: an entry for a line that does not exist is never looked up,
    // since the search starts from real lines and moves only to recorded sources.
    const auto lead = [&](const Line& from, int chapter, int section, int line) {
        if (line >= 0) {
            comesFrom[{chapter, section, line}].push_back(from);
        }
    };
    std::map<std::string, std::vector<Line>> checks;
    for (const ScriptFile& script : scripts) {
        const int count = static_cast<int>(script.lines.size());
        for (int at = 0; at < count; ++at) {
            const StoryData& data = script.lines[static_cast<std::size_t>(at)];
            const Line here{script.chapter, script.section, at};
            // A jump to line n shows the line at position n - 1.
            const auto to = [&](int lineNumber) {
                if (lineNumber > 0) {
                    lead(here, script.chapter, script.section, lineNumber - 1);
                }
            };
            const auto next = [&] {
                if (at + 1 < count) {
                    lead(here, script.chapter, script.section, at + 1);
                }
            };
            // Unused options need no test here, because `to` drops targets of 0 or less.
            const auto options = [&] {
                for (int target : {data.choiceJumpNumA, data.choiceJumpNumB, data.choiceJumpNumC,
                                   data.choiceJumpNumD}) {
                    to(target);
                }
                // The explorer's own jump back from the backlog at a choice.
                if (at > 0) {
                    lead(here, script.chapter, script.section, at - 1);
                }
            };
            switch (data.action) {
                case Action::Choice2:
                case Action::Choice3:
                case Action::Choice4:
                case Action::AllChoice4:
                case Action::TimeChoice2:
                case Action::WorldMap:
                case Action::ReSelectWorldMap:
                    decisions.insert(here);
                    break;
                default:
                    break;
            }
            switch (data.action) {
                case Action::Jump:
                    to(data.jumpNum);
                    break;
                case Action::FlagCheck:
                case Action::Unexplored:
                    to(data.jumpNum);
                    next();
                    break;
                case Action::Choice2:
                case Action::Choice3:
                case Action::Choice4:
                    options();
                    break;
                // Unlike the plain choices, this one can also run on to the following line without
                // an option being taken.
                case Action::TimeChoice2:
                    options();
                    next();
                    break;
                case Action::AllChoice4:
                    options();
                    to(data.jumpNum + 1);
                    break;
                case Action::ChangeSection:
                    // For this action jumpNum holds a section, not a line, so it goes to `lead`
                    // directly and the story enters at position 0.
                    lead(here, script.chapter, data.jumpNum, 0);
                    break;
                case Action::ChangeChapter:
                    lead(here, script.chapter + 1, 0, 0);
                    break;
                case Action::WorldMap:
                case Action::ReSelectWorldMap:
                    mapLines.insert(here);
                    for (int section : sectionsOfMap(data.map)) {
                        lead(here, script.chapter, section, 0);
                    }
                    if (data.map == kFirstFloorMap) {
                        for (int line : kRuleLines) {
                            // The rule lines count from 1 and positions from 0, hence the
                            // subtraction.
                            lead(here, script.chapter, kMainSection, line - 1);
                        }
                    }
                    if (data.map == kEntranceMap) {
                        lead(here, script.chapter, kEntranceSection, 0);
                    }
                    break;
                case Action::MoveCheckingPlace:
                case Action::MovePlace:
                    // The destination depends on the room picked earlier, which the script line
                    // does not tell, so every section named in the table is taken as possible.
                    for (int section : anySection) {
                        lead(here, script.chapter, section, 0);
                    }
                    break;
                case Action::DeadEnd:
                case Action::ChangeScene:
                    break;
                default:
                    next();
                    break;
            }
            if (data.action == Action::FlagCheck && !data.checkFlag.empty()) {
                checks[engine::ToUtf8(data.checkFlag)].push_back(here);
            }
            // This check has no flag name of its own: its outcome hangs on the marks and on the
            // room, so it is filed under both pseudo-names.
            if (data.action == Action::Unexplored) {
                checks[std::string(kMarks)].push_back(here);
                checks[std::string(kRoom)].push_back(here);
            }
            if (data.action == Action::MoveCheckingPlace) {
                checks[std::string(kRoom)].push_back(here);
            }
            if (data.action == Action::AllChoice4) {
                checks[std::string(kSeenOptions)].push_back(here);
            }
        }
    }

    // One breadth-first search per flag, starting from all its checks at once. The checks
    // themselves go into the set first, so a line that reads the flag counts as having a reader
    // ahead.
    for (const auto& [flag, lines] : checks) {
        std::set<Line>& ahead = readersAhead[flag];
        std::deque<Line> queue(lines.begin(), lines.end());
        ahead.insert(lines.begin(), lines.end());
        while (!queue.empty()) {
            const Line line = queue.front();
            queue.pop_front();
            const auto from = comesFrom.find(line);
            if (from == comesFrom.end()) {
                continue;
            }
            for (const Line& earlier : from->second) {
                // A map line picks the room anew before anything reads it.
                if (flag == kRoom && mapLines.contains(earlier)) {
                    continue;
                }
                // Only a line seen for the first time is queued, which ends the search even where
                // the story loops back on itself.
                if (ahead.insert(earlier).second) {
                    queue.push_back(earlier);
                }
            }
        }
    }
}

// A name that no script line checks has no entry and gives false everywhere. The pseudo-names
// kMarks, kRoom and kSeenOptions are asked for in the same way as flags.
bool StoryFlow::CanRead(int chapter, int section, int line, std::string_view name) const {
    const auto readers = readersAhead.find(name);
    return readers != readersAhead.end() && readers->second.contains({chapter, section, line});
}

}  // namespace yonkai::explore

/*
 * Collects the story scripts and the list of lines allowed to stay unreached, so that the lines a
 * search reached can be held against the lines there are. ReadScripts finds the scripts by file
 * name and takes their text through Resources. IntendedUnreached returns marks in the same
 * "FILE:LINE" form that a script's name and line number give.
 */
#include "ExploreScripts.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

#include "platform/resources/Resources.h"
#include "platform/text/Utf.h"
#include "story/CSVReader.h"
#include "story/StoryLoader.h"
#include "story/StoryScript.h"

namespace yonkai::explore {

std::vector<ScriptFile> ReadScripts(const engine::Resources& resources, engine::Log& log) {
    static const std::regex kScriptName(R"(Chapter(\d+) - Section(\d+)\.csv)");
    std::vector<ScriptFile> scripts;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry :
         std::filesystem::directory_iterator(resources.Root() / "CSVdata", error)) {
        const std::string file = entry.path().filename().string();
        std::smatch match;
        if (!std::regex_match(file, match, kScriptName)) {
            continue;
        }
        ScriptFile script{"CSVdata/" + file, std::stoi(match[1]), std::stoi(match[2]), {}};
        const auto text = resources.Text(StoryResourceName(script.chapter, script.section));
        // A script whose text cannot be had stays in the list with no lines.
        if (text) {
            const CSVReader reader;
            script.lines = ReadStoryLines(engine::ToUtf16(*text), reader, script.name, log);
        }
        scripts.push_back(script);
    }
    // A directory is walked in no fixed order; sorting by number also puts section 10 after
    // section 9.
    std::sort(scripts.begin(), scripts.end(), [](const ScriptFile& a, const ScriptFile& b) {
        return std::pair(a.chapter, a.section) < std::pair(b.chapter, b.section);
    });
    return scripts;
}

std::set<std::string> IntendedUnreached(const engine::Resources& resources) {
    // White space must follow the number: "CSVdata/Chapter0 - Section3.csv:12 reason" gives the
    // part up to 12, while a line that ends at 12 is skipped.
    static const std::regex kMarked(R"(^(\S.*\.csv:\d+)\s)");
    std::set<std::string> marked;
    const auto text = resources.Text("CSVdata/Unreached");
    if (!text) {
        return marked;
    }
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (!line.starts_with('#') && std::regex_search(line, match, kMarked)) {
            marked.insert(match[1]);
        }
    }
    return marked;
}

}  // namespace yonkai::explore

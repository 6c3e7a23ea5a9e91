#include "story/ScriptText.h"

#include <span>
#include <vector>

namespace story_testing {

std::string ScriptRow(
    std::initializer_list<std::pair<yonkai::Define::CSVdata, std::string_view>> cells) {
    return ScriptRow(std::span(cells.begin(), cells.size()));
}

std::string ScriptRow(std::span<const std::pair<yonkai::Define::CSVdata, std::string_view>> cells) {
    std::vector<std::string> row(yonkai::MemberCount<yonkai::Define::CSVdata>());
    for (const auto& [column, text] : cells) {
        row[static_cast<std::size_t>(column)] = text;
    }
    std::string joined;
    for (std::size_t i = 0; i < row.size(); ++i) {
        joined += (i == 0 ? "" : ",") + row[i];
    }
    return joined;
}

std::string Script(std::initializer_list<std::string> rows) {
    std::string script = "TalkNum,ActorName,header\n";
    for (const std::string& row : rows) {
        script += row + "\n";
    }
    return script;
}

}  // namespace story_testing

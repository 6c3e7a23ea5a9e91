/*
 * Builds story scripts as CSV text for tests. Narration and Spoken begin with their own cells, add
 * the caller's and pass the list to ScriptRow, which puts each text at the index of its column and
 * joins the row with commas; Script then sets a header above finished rows.
 */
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
        // A column given twice keeps the later text. Since further cells follow the fixed ones, a
        // caller of Spoken can replace the speaker by passing ActorName again.
        row[static_cast<std::size_t>(column)] = text;
    }
    std::string joined;
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Empty cells keep their commas, so a row of 31 cells has 30 of them and each text stays
        // in its column.
        joined += (i == 0 ? "" : ",") + row[i];
    }
    return joined;
}

std::string Narration(
    std::string_view n, std::string_view text,
    std::initializer_list<std::pair<yonkai::Define::CSVdata, std::string_view>> more) {
    std::vector<std::pair<yonkai::Define::CSVdata, std::string_view>> cells = {
        {yonkai::Define::CSVdata::TalkNum, n}, {yonkai::Define::CSVdata::TalkText, text}};
    cells.insert(cells.end(), more.begin(), more.end());
    return ScriptRow(cells);
}

std::string Spoken(
    std::string_view n, std::string_view text, std::string_view action,
    std::initializer_list<std::pair<yonkai::Define::CSVdata, std::string_view>> more) {
    std::vector<std::pair<yonkai::Define::CSVdata, std::string_view>> cells = {
        {yonkai::Define::CSVdata::TalkNum, n},
        {yonkai::Define::CSVdata::ActorName, "Tirel"},
        {yonkai::Define::CSVdata::TalkText, text},
        {yonkai::Define::CSVdata::Action, action}};
    cells.insert(cells.end(), more.begin(), more.end());
    return ScriptRow(cells);
}

std::string Script(std::initializer_list<std::string> rows) {
    std::string script = "TalkNum,ActorName,header\n";
    for (const std::string& row : rows) {
        script += row + "\n";
    }
    return script;
}

}  // namespace story_testing

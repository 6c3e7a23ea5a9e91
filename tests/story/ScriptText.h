#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "story/Define.h"

namespace story_testing {

// One script row of 31 cells, empty but for the given columns. Cells are
// written as given, not quoted.
std::string ScriptRow(
    std::initializer_list<std::pair<yonkai::Define::CSVdata, std::string_view>> cells);

std::string ScriptRow(std::span<const std::pair<yonkai::Define::CSVdata, std::string_view>> cells);

// A numbered line of narration, with any further cells.
std::string Narration(
    std::string_view n, std::string_view text,
    std::initializer_list<std::pair<yonkai::Define::CSVdata, std::string_view>> more = {});

// A numbered line that Tirel speaks, with its action and any further cells.
std::string Spoken(
    std::string_view n, std::string_view text, std::string_view action = {},
    std::initializer_list<std::pair<yonkai::Define::CSVdata, std::string_view>> more = {});

// A header row followed by the given rows, one per line.
std::string Script(std::initializer_list<std::string> rows);

}  // namespace story_testing

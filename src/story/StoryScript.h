#pragma once

#include <string_view>
#include <vector>

#include "story/CSVReader.h"
#include "story/StoryData.h"

namespace engine {
class Log;
}

namespace yonkai {

// The line list of one section's script. The first row is a header, whatever
// it holds; a row whose first cell is empty is no line; every other row is
// one line, in order. Columns are the values of Define::CSVdata, labels are
// read as StoryLabels.h says, JumpNum only for the actions that take it and
// the choice columns only as far as the action's choices go.
//
// A broken script never stops the load. Each fault writes one error line
// "SOURCE:LINE: …" (LINE is the text line on which the row begins) and the
// line stays in the list at its position:
// - a row of fewer than 31 cells reads its missing cells as empty;
// - a number cell that is not a 32-bit integer reads as 0 (an empty Map
//   cell is no fault: it means no map).
std::vector<StoryData> ReadStoryLines(std::u16string_view script, const CSVReader& reader,
                                      std::string_view sourceName, engine::Log& log);

}  // namespace yonkai

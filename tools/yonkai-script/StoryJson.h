#pragma once

#include <nlohmann/json.hpp>

#include "story/CSVReader.h"
#include "story/StoryData.h"

namespace yonkai {

// One CSV row as a JSON array of its cells.
nlohmann::ordered_json RowToJson(const CSVRow& row);

// One line record as a JSON object: the record's field names in order,
// enumerations by member name, texts in UTF-8.
nlohmann::ordered_json StoryDataToJson(const StoryData& data);

}  // namespace yonkai

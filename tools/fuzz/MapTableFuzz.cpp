// libFuzzer target over the two map tables an author edits: the table of
// where each room leads, and the layout of the rooms on the floor plans.
// Whatever the text, every room must end up placed on its plan, so that the
// map can always be played.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "map/MapTable.h"
#include "map/RoomLayout.h"
#include "platform/core/Log.h"
#include "platform/text/Utf.h"
#include "story/CSVReader.h"

namespace {

bool OnThePlan(const engine::Rect& r) {
    return r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= yonkai::kPlanWidth &&
           r.y + r.h <= yonkai::kPlanHeight;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text =
        engine::ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
    const yonkai::CSVReader reader;
    engine::Log log;

    const auto rows = reader.ParseCSV(text);
    const auto maps = yonkai::ReadMapTable(text, reader, "CSVdata/Map", log);
    if (maps.size() > rows.size()) {
        std::abort();
    }

    const yonkai::RoomLayout layout =
        yonkai::ReadRoomLayout(text, reader, "CSVdata/MapLayout", log);
    for (const yonkai::RoomPlace& place : layout) {
        if (!OnThePlan(place.rect)) {
            std::abort();
        }
    }
    return 0;
}

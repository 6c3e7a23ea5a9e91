/*
 * Reads back from the preferences store where a slot's save stands and the text the grids show for
 * it, under the keys SlotKey makes.
 */
#include "save/SlotPosition.h"

#include <algorithm>

#include "platform/storage/PreferencesStore.h"
#include "save/SlotKeys.h"
#include "story/Define.h"

namespace yonkai {

namespace {

constexpr std::string_view kNoData = "NO DATA";

}  // namespace

SlotPosition ReadSlotPosition(const engine::PreferencesStore& prefs, int slot) {
    // Absent values read as 0, and a stored line of -5 becomes 0.
    return {prefs.GetInt(SlotKey(Define::chapterData, slot), 0),
            prefs.GetInt(SlotKey(Define::sectionData, slot), 0),
            std::max(prefs.GetInt(SlotKey(Define::talkData, slot), 0), 0)};
}

std::string SlotGridText(const engine::PreferencesStore& prefs, int slot) {
    return prefs.GetString(SlotKey(Define::saveData, slot), kNoData);
}

}  // namespace yonkai

#pragma once

#include <string>

namespace engine {
class PreferencesStore;
}

namespace yonkai {

// Where a slot's save stands, as a load reads it back from the store, which
// an edit or a damage may have left holding anything: chapter and section as
// stored (a missing script is the story loader's to report), the line never
// before the first.
struct SlotPosition {
    int chapter = 0;
    int section = 0;
    int line = 0;
};

SlotPosition ReadSlotPosition(const engine::PreferencesStore& prefs, int slot);

// What the grids show for a slot: its label, or "NO DATA" when it has none
// (never saved, or the label is not a text).
std::string SlotGridText(const engine::PreferencesStore& prefs, int slot);

}  // namespace yonkai

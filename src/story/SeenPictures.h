#pragma once

#include <string_view>

namespace engine {
class PreferencesStore;
}

namespace yonkai {

// The stills and dead-end pictures seen in play, in any game, kept in the
// store as one text of picture names separated by commas. Not a slot key: a
// load leaves it alone; only the data reset forgets it.

bool IsPictureSeen(const engine::PreferencesStore& prefs, std::string_view name);
// Adds the picture to the seen ones; the store is written only the first time.
void MarkPictureSeen(engine::PreferencesStore& prefs, std::string_view name);

}  // namespace yonkai

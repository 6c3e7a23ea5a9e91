#pragma once

#include "app/CommandLine.h"

namespace engine {
class PreferencesStore;
}

namespace yonkai {

// What --warp and --flag set in the store before the first scene reads it:
// the position (a game in progress at that line) and each flag. A name of
// the form FLAG<n> is a script flag, kept as the story keeps them, except
// FLAG1 and FLAG3, which are the map's counters; any other name is a key of
// the store as written (NOW_MAP, NOW_CHECKING_PLACE, MAP9Libraly, …).
void ApplyWarp(const CommandLine& commandLine, engine::PreferencesStore& prefs);

}  // namespace yonkai

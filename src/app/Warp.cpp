/*
 * Writes the command line's requests into the store, flags first and the warp position after them,
 * so the position wins if a flag names one of its keys.
 */
#include "app/Warp.h"

#include <algorithm>

#include "platform/storage/PreferencesStore.h"
#include "platform/text/Utf.h"
#include "story/Define.h"
#include "story/FlagKeys.h"

namespace yonkai {

namespace {

bool IsScriptFlag(const std::string& name) {
    const std::string_view prefix = Define::flag;
    // A bare prefix has to be refused here, because all_of is true for an empty range and would
    // accept it.
    if (!name.starts_with(prefix) || name.size() == prefix.size() || name == RoomCountKey() ||
        name == OnceFlagKey()) {
        return false;
    }
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void ApplyWarp(const CommandLine& commandLine, engine::PreferencesStore& prefs) {
    for (const auto& [name, value] : commandLine.flags) {
        prefs.SetInt(IsScriptFlag(name) ? FlagKey(engine::ToUtf16(name)) : name, value);
    }
    if (commandLine.warp) {
        prefs.SetInt(Define::chapterData, commandLine.warp->chapter);
        prefs.SetInt(Define::sectionData, commandLine.warp->section);
        // Stored as one less than the line given: 5 becomes 4.
        prefs.SetInt(Define::talkData, commandLine.warp->line - 1);
        prefs.SetInt(Define::gameInProgress, 1);
    }
}

}  // namespace yonkai

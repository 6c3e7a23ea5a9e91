#pragma once

#include <string>
#include <string_view>

namespace engine {
class PreferencesStore;
}

namespace yonkai {

struct StoryData;

// Which lines the player has read, in any game: a line counts as read once
// it has been shown. Each read line is one small key in the store, written
// once, the first time the line is shown, so that the store's per-frame
// commit carries it and nothing large is rewritten as the story goes on.
// The key is made from the line's section and what it says (speaker and
// text), not from its position: an author who inserts, removes or edits a
// line keeps what was read of every other line of the section.
//
// A load leaves these keys alone (they are not slot keys); only the data
// reset, which deletes every key, forgets them.

// The store key of a line of section `section` of chapter `chapter`.
std::string ReadLineKey(int chapter, int section, std::u16string_view speaker,
                        std::u16string_view text);

// Marks the line read and tells whether it had been read before. A line with
// no text holds nothing to read: it counts as read and stores nothing.
bool MarkLineRead(engine::PreferencesStore& prefs, int chapter, int section, const StoryData& line);

}  // namespace yonkai

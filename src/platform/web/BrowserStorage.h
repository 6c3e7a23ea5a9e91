#pragma once

namespace engine {

// The game's data folder in the browser is a file system in memory, loaded
// from the page's persistent storage (IndexedDB) before the game starts, by
// the page script. This copies it back: at once in the background, and once
// more after a copy already running, so the latest files always land.
void PersistUserData();

}  // namespace engine

#pragma once

namespace engine {

// Tells the window system's input method to load no compose table, unless
// the player has named one. The game reads keys, never typed text, and
// without this X's input method parses the locale's whole table (thousands
// of lines) every time the display starts: a third of opening the window.
// It changes the environment, so it must run before any thread starts.
void SkipComposeTable();

}  // namespace engine

#pragma once

namespace engine {
class Widget;
struct Services;
}  // namespace engine

namespace yonkai {

class SystemManager;

// The menu button in the top-right corner and the row of setting buttons
// that slides out to its left (backlog, settings, save, load, auto, skip,
// the popup), each with the marker of its open position.
void BuildMenu(engine::Widget& root, SystemManager& system);

// The menu's popup: back to the title and quitting the game, each behind a
// question.
void BuildSystemPopup(engine::Widget& root, SystemManager& system, engine::Services& services);

}  // namespace yonkai

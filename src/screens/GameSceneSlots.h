#pragma once

namespace engine {
class Widget;
}

namespace yonkai {

class SystemManager;

// The save and load screens over the story, each closed by its own button
// or Escape.
void BuildSlotPanels(engine::Widget& root, SystemManager& system);

}  // namespace yonkai

#pragma once

namespace engine {
class Widget;
}

namespace yonkai {

class DataManager;
class SystemManager;

// The save and load screens over the story: twenty slots on two pages and
// the quick slot on a third, each slot with its picture and label, the
// question before a save or a load, and a close button (Escape closes the
// question, then the screen); and the note of a quick save or load.
void BuildSlotPanels(engine::Widget& root, DataManager& data, SystemManager& system);

}  // namespace yonkai

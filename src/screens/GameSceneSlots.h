#pragma once

namespace engine {
class Widget;
}

namespace yonkai {

class DataManager;
class SystemManager;

// The save and load screens over the story: twenty slots on two pages, each
// slot with its picture and label, the question before a save or a load, and
// a close button (Escape closes the question, then the screen).
void BuildSlotPanels(engine::Widget& root, DataManager& data, SystemManager& system);

}  // namespace yonkai

#pragma once

namespace engine {
class Widget;
}

namespace yonkai {

class StoryManager;
class SystemManager;

// The backlog over the story screen: a hidden full-screen panel with the
// scrolling list of lines already shown, the entry template the story
// player copies for each line, a close control and the popup that asks
// before a jump back.
void BuildBacklogPanel(engine::Widget& root, StoryManager& story, SystemManager& system);

}  // namespace yonkai

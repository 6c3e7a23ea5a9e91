#pragma once

#include <vector>

#include "system/ReadingLook.h"

namespace engine {
class Button;
class Label;
class Panel;
class ScrollView;
class Widget;
}  // namespace engine

namespace yonkai {

class MapManager;
class StoryManager;
class SystemManager;

// The widgets of the Game scene that follow the reading look: what is read
// (the text box, the name tab, the choices, the backlog, the room popup) and
// the controls over the story that high contrast outlines.
struct ReadingWidgets {
    engine::Panel* textBox = nullptr;
    engine::Label* talkText = nullptr;
    engine::Panel* nameBox = nullptr;
    engine::Label* actorNameLabel = nullptr;
    std::vector<engine::Button*> options;
    std::vector<engine::Label*> optionTexts;
    // The template of a backlog entry and the entries already made from it.
    engine::Widget* backLogTemplate = nullptr;
    engine::ScrollView* backLogList = nullptr;
    engine::Label* roomNameLabel = nullptr;
    engine::Label* roomIndexLabel = nullptr;
    std::vector<engine::Button*> controls;
    std::vector<engine::Panel*> marks;
};

// Gathers them from the components, once the scene is built.
ReadingWidgets CollectReadingWidgets(StoryManager& story, SystemManager& system, MapManager& map);

// Gives them the sizes of the look's text size step and its colours.
void ShowReadingLook(const ReadingWidgets& widgets, const ReadingLook& look);

}  // namespace yonkai

#pragma once

#include <functional>

namespace engine {
class Button;
class PagedGrid;
class Panel;
class Widget;
}  // namespace engine

namespace yonkai {

class DataManager;

// A save or load screen: hidden, full-screen, with its grid of slots (twenty
// on two pages and the quick slot on a third, each with its picture and
// label, filled by the DataManager at scene start), its close button and the
// question asked before the save or the load.
struct SlotScreen {
    engine::Panel* panel;
    engine::PagedGrid* grid;
    engine::Button* slotTemplate;
    std::function<void()> close;
    engine::Panel* popup = nullptr;
};

// `close` closes the screen; `cancel` answers the question with いいえ.
SlotScreen BuildSaveScreen(engine::Widget& root, DataManager& data, std::function<void()> close,
                           std::function<void()> cancel);
SlotScreen BuildLoadScreen(engine::Widget& root, DataManager& data, std::function<void()> close,
                           std::function<void()> cancel);

}  // namespace yonkai

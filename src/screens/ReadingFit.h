#pragma once

#include <string>

#include "platform/core/Component.h"

namespace engine {
class Label;
class Panel;
class ScrollView;
class Widget;
}  // namespace engine

namespace yonkai {

namespace ui {
struct TextSize;
}

class StoryManager;
class SystemManager;

// Keeps what is read inside its box whatever a script holds. The text box
// and each backlog entry take the height of the text size step, so that the
// box stands still from line to line; a text that needs more makes its box
// grow, upwards, up to what the screen holds. The text box is measured on
// the whole line as soon as it starts, so it never grows while the line is
// typed. A line too long for the text box is an author's mistake, which the
// script lint reports too: it is also one error line.
class ReadingFit final : public engine::Component {
public:
    StoryManager* storyManager = nullptr;
    SystemManager* systemManager = nullptr;
    engine::Panel* textBox = nullptr;
    engine::Label* talkText = nullptr;
    // The template of a backlog entry and the list of entries made from it.
    engine::Widget* backLogTemplate = nullptr;
    engine::ScrollView* backLogList = nullptr;

    // After the menu has applied the stored look, so that the first frame
    // shows the boxes at their heights.
    void OnSceneStart() override;
    void Tick(float deltaSeconds) override;

private:
    void FitTextBox();
    void FitEntry(engine::Widget& entry, const ui::TextSize& size);

    // What the text box was last fitted to.
    std::u16string fittedText;
    int fittedSize = 0;
    float fittedWidth = 0.0f;
    float fittedHeight = 0.0f;
};

}  // namespace yonkai

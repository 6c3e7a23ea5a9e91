#include <string>

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "screens/GameSceneParts.h"
#include "screens/TextSizes.h"
#include "screens/UiStyle.h"
#include "story/StoryManager.h"

namespace yonkai {

namespace {

using engine::Anchor;

// The panels stand over the middle of the stage between the top edge and
// the text box (which takes the bottom 318 units).
constexpr float kPanelWidth = 1200.0f;
constexpr float kPanelHeight = 580.0f;
constexpr float kStageCentreY = 381.0f;
// The reading look sets the buttons' height and text size.
constexpr float kButtonHeight = ui::kTextSizes.front().optionHeight;
constexpr int kOptionTextSize = ui::kTextSizes.front().option;
// The four-way buttons, from the panel's centre.
constexpr float kFourWaySpacing = 150.0f;

// A panel that holds buttons but lets taps beside them through: after a
// time-out it may stay shown with no buttons left on it.
engine::Panel& AddChoicePanel(engine::Widget& root, const char* name) {
    auto& panel = root.Add<engine::Panel>(name);
    panel.SetRect(Anchor::Top, 0, kStageCentreY - kPanelHeight / 2.0f, kPanelWidth, kPanelHeight);
    panel.SetCatchesPointer(false);
    panel.SetShown(false);
    panel.SetFocusScope(true);
    return panel;
}

// An option button; its text label is its first child, as the story player
// expects.
engine::Button& AddOption(engine::Panel& panel, const std::string& name, float y,
                          engine::Label*& text) {
    auto& button = panel.Add<engine::Button>(name);
    button.SetRect(Anchor::Centre, 0, y, ui::kOptionWidth, kButtonHeight);
    ui::StyleButton(button, {});
    text = button.FindChild<engine::Label>("Text");
    text->SetFontSize(kOptionTextSize);
    return button;
}

}  // namespace

void BuildChoicePanels(engine::Widget& root, StoryManager& story) {
    engine::Panel& panel = AddChoicePanel(root, "ChoicePanel");
    story.ChoicePanel = &panel;
    for (std::size_t i = 0; i < story.ChoiceButton.size(); ++i) {
        // Placed when a choice is shown.
        story.ChoiceButton[i] =
            &AddOption(panel, "ChoiceButton" + std::to_string(i), 0.0f, story.ChoiceText[i]);
    }

    engine::Panel& panel4 = AddChoicePanel(root, "Choice4Panel");
    story.Choice4Panel = &panel4;
    const float first = -kFourWaySpacing * 1.5f;
    for (std::size_t i = 0; i < story.Choice4Button.size(); ++i) {
        const float y = first + kFourWaySpacing * static_cast<float>(i);
        story.Choice4Button[i] =
            &AddOption(panel4, "Choice4Button" + std::to_string(i), y, story.Choice4Text[i]);
    }
}

}  // namespace yonkai

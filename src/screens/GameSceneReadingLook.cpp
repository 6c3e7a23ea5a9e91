/*
 * Applies the reader's text size and contrast setting to widgets that other builders made.
 * CollectReadingWidgets gathers their pointers once the story, menu and map parts are in place,
 * and ShowReadingLook can then be called again for each change of the look. Sizes come from one
 * row of the text-size table, colours from the shared style functions. The collected pointers are
 * not owned, so the set must not be used after the screen's widgets are gone.
 */
#include "screens/GameSceneReadingLook.h"

#include "map/MapManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "screens/TextSizes.h"
#include "screens/UiStyle.h"
#include "story/StoryManager.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

// Adds the widget only if it really is a T. A null pointer fails the cast as well, so the lists
// built this way hold no nulls and ShowReadingLook can loop over them unchecked.
template <class T>
void AddIf(std::vector<T*>& list, engine::Widget* widget) {
    if (auto* typed = dynamic_cast<T*>(widget)) {
        list.push_back(typed);
    }
}

void SetHeight(engine::Widget& widget, float height) {
    widget.SetSize(widget.Size().x, height);
}

// The entry's height follows its text (ReadingFit).
void ShowEntry(engine::Widget& entry, const ui::TextSize& size) {
    if (auto* text = entry.FindChild<engine::Label>("Text")) {
        text->SetFontSize(size.backlog);
    }
}

// The template is changed so that entries copied from it later have the new size, and the existing
// entries so that the open list matches. Either may be missing.
void ShowBacklog(const ReadingWidgets& widgets, const ui::TextSize& size) {
    if (widgets.backLogTemplate != nullptr) {
        ShowEntry(*widgets.backLogTemplate, size);
    }
    if (widgets.backLogList != nullptr) {
        for (const auto& entry : widgets.backLogList->Content().Children()) {
            ShowEntry(*entry, size);
        }
    }
}

}  // namespace

// Call it after the builders have run: a widget created later is not picked up. The option buttons
// and their texts are added without a null check and used without one, so the choice panels must
// exist by then. Backlog entries are the exception, as they are read from the list each time.
ReadingWidgets CollectReadingWidgets(StoryManager& story, SystemManager& system, MapManager& map) {
    ReadingWidgets widgets;
    widgets.textBox = system.textBox;
    widgets.talkText = story.talkText;
    widgets.nameBox = system.nameBox;
    widgets.actorNameLabel = story.actorNameLabel;
    for (std::size_t i = 0; i < story.ChoiceButton.size(); ++i) {
        widgets.options.push_back(story.ChoiceButton[i]);
        widgets.optionTexts.push_back(story.ChoiceText[i]);
    }
    for (std::size_t i = 0; i < story.Choice4Button.size(); ++i) {
        widgets.options.push_back(story.Choice4Button[i]);
        widgets.optionTexts.push_back(story.Choice4Text[i]);
    }
    widgets.backLogTemplate = story.backLogTemplate;
    widgets.backLogList = story.scrollRect;
    widgets.roomNameLabel = map.roomNameLabel;
    widgets.roomIndexLabel = map.roomIndexLabel;
    AddIf(widgets.controls, system.configButton);
    for (engine::Widget* button : system.settingButton) {
        AddIf(widgets.controls, button);
    }
    AddIf(widgets.controls, story.mapButton);
    AddIf(widgets.marks, system.autoIcon);
    AddIf(widgets.marks, system.skipIcon);
    return widgets;
}

void ShowReadingLook(const ReadingWidgets& widgets, const ReadingLook& look) {
    const ui::TextSize& size = ui::TextSizeAt(look.textSize);
    const bool contrast = look.highContrast;
    // The text box's height follows the line in it (ReadingFit).
    if (widgets.textBox != nullptr) {
        ui::ColorTextBox(*widgets.textBox, contrast);
    }
    if (widgets.talkText != nullptr) {
        widgets.talkText->SetFontSize(size.body);
    }
    if (widgets.nameBox != nullptr) {
        const engine::Vec2 at = widgets.nameBox->Position();
        // The tab grows upwards: its y plus its height comes to kNameTabOverlap at any size, so
        // its overlap with the text box does not change. If the height goes up by 10, y goes down
        // by 10.
        widgets.nameBox->SetPosition(at.x, ui::kNameTabOverlap - size.nameTabHeight);
        SetHeight(*widgets.nameBox, size.nameTabHeight);
        ui::ColorNameTab(*widgets.nameBox, contrast);
    }
    if (widgets.actorNameLabel != nullptr) {
        widgets.actorNameLabel->SetFontSize(size.name);
    }
    for (engine::Button* option : widgets.options) {
        SetHeight(*option, size.optionHeight);
        // Half the height keeps the ends fully round, so the radius has to follow each change of
        // height.
        option->SetCornerRadius(size.optionHeight / 2.0f);
        ui::ColorButton(*option, contrast);
    }
    for (engine::Label* text : widgets.optionTexts) {
        text->SetFontSize(size.option);
    }
    ShowBacklog(widgets, size);
    if (widgets.roomNameLabel != nullptr) {
        widgets.roomNameLabel->SetFontSize(size.roomName);
    }
    if (widgets.roomIndexLabel != nullptr) {
        widgets.roomIndexLabel->SetFontSize(size.roomText);
    }
    // Menu and map buttons change colour only; their text size and height stay fixed, since their
    // places in the row are fixed too.
    for (engine::Button* control : widgets.controls) {
        ui::ColorButton(*control, contrast);
    }
    // The auto and skip marks are coloured like the name tab, so they follow the contrast setting
    // with it.
    for (engine::Panel* mark : widgets.marks) {
        ui::ColorNameTab(*mark, contrast);
    }
}

}  // namespace yonkai

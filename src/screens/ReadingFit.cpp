/*
 * Sets the heights of the story's text box and of the backlog entries from the text they hold and
 * the current text size step. Each tick fits the text box first, then the entry template, then the
 * entries in the list. The text box lays out the story's whole line itself and remembers what it
 * measured, while an entry relies on the layout its label already has.
 */
#include "screens/ReadingFit.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "screens/TextSizes.h"
#include "story/StoryManager.h"
#include "story/TextMarkup.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

// The mark at the left end of a backlog entry leaves this much above and
// below it.
constexpr float kEntryMarkMargin = 40.0f;

float TextHeight(const engine::TextLayout& layout) {
    return layout.lineHeight * static_cast<float>(layout.lines.size());
}

// The height that holds `textHeight` of text in `box` around `label`.
float BoxHeightFor(const engine::Widget& box, const engine::Label& label, float textHeight) {
    // Box height less label height is the room around the text, and it is kept: a box of 290 with
    // a label of 204 has 86, so 240 of text needs 326.
    return box.Size().y - label.CanvasRect().h + textHeight;
}

}  // namespace

void ReadingFit::OnSceneStart() {
    Tick(0.0f);
}

void ReadingFit::Tick(float) {
    // FitTextBox reads systemManager without a check of its own, so this test has to come first.
    if (systemManager == nullptr) {
        return;
    }
    FitTextBox();
    const ui::TextSize& size = ui::TextSizeAt(systemManager->readingLook.textSize);
    if (backLogTemplate != nullptr) {
        FitEntry(*backLogTemplate, size);
    }
    if (backLogList != nullptr) {
        for (const auto& entry : backLogList->Content().Children()) {
            FitEntry(*entry, size);
        }
    }
}

void ReadingFit::FitTextBox() {
    if (textBox == nullptr || talkText == nullptr || storyManager == nullptr) {
        return;
    }
    const ui::TextSize& size = ui::TextSizeAt(systemManager->readingLook.textSize);
    const float width = talkText->CanvasRect().w;
    // Nothing is laid out again until the line, font size, width or step height changes, which
    // also keeps the error below from being logged on every tick.
    if (storyManager->text == fittedText && talkText->FontSize() == fittedSize &&
        width == fittedWidth && size.textBoxHeight == fittedHeight) {
        return;
    }
    fittedText = storyManager->text;
    fittedSize = talkText->FontSize();
    fittedWidth = width;
    fittedHeight = size.textBoxHeight;

    float height = size.textBoxHeight;
    engine::TextSystem* text = GetServices().text;
    engine::Font* font = text != nullptr ? text->FontAt(fittedSize) : nullptr;
    // With no text service, no font or an empty line, the box takes the plain height of the step.
    if (font != nullptr && !fittedText.empty()) {
        const engine::TextLayout whole = engine::LayOutText(
            engine::ParseRichText(TranslateText(fittedText)), *font, {width, 0.0f});
        const float needed = BoxHeightFor(*textBox, *talkText, TextHeight(whole));
        // Up to half a unit over is let pass, so a rounding difference neither moves the box nor
        // logs an error.
        if (needed > height + 0.5f) {
            // Room above the box for the name tab, and a margin at the top.
            const float most = engine::kCanvasHeight - 2.0f * ui::kTextBoxMargin -
                               (size.nameTabHeight - ui::kNameTabOverlap);
            // On a canvas 1080 high the first step allows 1080 - 56 - (80 - 36) = 980.
            height = std::min(needed, most);
            GetServices().log.Error("第" + std::to_string(storyManager->nowChapterNum) +
                                    "章 セクション " + std::to_string(storyManager->nowSectionNum) +
                                    " の会話番号 " + std::to_string(storyManager->nowTalkNum) +
                                    " の文は " + std::to_string(whole.lines.size()) +
                                    " 行あり、文字の大きさ「" + size.caption +
                                    "」のテキストボックスに収まりません。枠を広げて表示します");
        }
    }
    // Set for short lines too, which brings the box back to the step's height after a long one.
    textBox->SetSize(textBox->Size().x, height);
}

void ReadingFit::FitEntry(engine::Widget& entry, const ui::TextSize& size) {
    const auto* label = entry.FindChild<engine::Label>("Text");
    const engine::TextLayout* layout = label != nullptr ? label->Layout() : nullptr;
    // An entry without a layout keeps its size for now; the next tick tries again.
    if (layout == nullptr) {
        return;
    }
    // An entry may grow to the height of the list's view. The std::max below keeps the upper bound
    // from falling under the lower one, which std::clamp requires: a view of 150 with a step
    // height of 176 gives 176.
    const float most = backLogList != nullptr ? backLogList->Size().y : size.backlogEntryHeight;
    const float height =
        std::clamp(BoxHeightFor(entry, *label, TextHeight(*layout)), size.backlogEntryHeight,
                   std::max(most, size.backlogEntryHeight));
    entry.SetSize(entry.Size().x, height);
    if (auto* mark = entry.FindChild<engine::Image>("Image")) {
        // The margin is taken off once, so an entry 176 high gets a mark 136 high.
        mark->SetSize(mark->Size().x, height - kEntryMarkMargin);
    }
}

}  // namespace yonkai

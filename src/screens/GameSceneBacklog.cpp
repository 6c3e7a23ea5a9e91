/*
 * Builds the backlog: a full-screen panel with a heading, a close button, a scrolling list and the
 * question asked before a jump back. The list starts empty; beside it stands one hidden entry,
 * which StoryManager gets as a template together with the list's content widget. The question is
 * built last so that it covers the rest. Both the panel and the question are registered with
 * SystemManager as modals, each with the action that closes it.
 */
#include "screens/GameSceneBacklog.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "screens/TextSizes.h"
#include "screens/UiStyle.h"
#include "story/StoryManager.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

using engine::Anchor;

constexpr engine::Color kDimmed{0.0f, 0.0f, 0.0f, 0.88f};
constexpr engine::Color kPopupDimmed{0.0f, 0.0f, 0.0f, 0.55f};
// The question is read over the list: nothing of it may show through.
constexpr engine::Color kPopupFill{0.04f, 0.05f, 0.08f, 0.98f};
constexpr engine::Color kEntryFill{0.09f, 0.11f, 0.15f, 0.92f};
constexpr engine::Color kEntryBorder{0.85f, 0.88f, 0.92f, 0.30f};
// The mark at the left end of an entry; a flag gain tints it.
constexpr engine::Color kEntryMark{0.86f, 0.78f, 0.60f, 1.0f};
constexpr engine::Color kHeading{0.86f, 0.78f, 0.60f, 1.0f};

constexpr float kListWidth = 1560.0f;
constexpr float kListTop = 160.0f;
constexpr float kListBottom = 40.0f;
constexpr float kListSpacing = 14.0f;
// The reading look sets the entry's height and text size; these are its
// first: three lines, the name and two lines of the line's text.
constexpr float kEntryHeight = ui::kTextSizes.front().backlogEntryHeight;
constexpr int kEntryTextSize = ui::kTextSizes.front().backlog;

void BuildEntryTemplate(engine::Widget& panel, StoryManager& story) {
    auto& entry = panel.Add<engine::Button>("backLogTemplate");
    entry.SetRect(Anchor::TopLeft, 0, 0, kListWidth, kEntryHeight);
    entry.SetColor(kEntryFill);
    entry.SetBorder(kEntryBorder, 2.0f);
    entry.SetCornerRadius(14.0f);
    // The template stays hidden and hangs on the panel, not in the list, so it takes no place
    // among the entries.
    entry.SetShown(false);

    auto& mark = entry.Add<engine::Image>("Image");
    mark.SetRect(Anchor::Left, 18, 0, 10, kEntryHeight - 40.0f);
    mark.SetColor(kEntryMark);

    auto& text = entry.Add<engine::Label>("Text");
    // The mark ends at 18 + 10 = 28, so the left margin of 56 keeps the text 28 clear of it.
    text.SetRect(Anchor::Fill, 56, 18, 40, 14);
    text.SetFontSize(kEntryTextSize);
    text.SetColor(engine::Color::White());
    text.SetShadow(true);
    story.backLogTemplate = &entry;
}

void BuildList(engine::Widget& panel, StoryManager& story) {
    auto& list = panel.Add<engine::ScrollView>("scrollRect");
    // On the 1080-high canvas the height is 1080 - 160 - 40 = 880: the list runs from below the
    // heading to 40 above the bottom edge.
    list.SetRect(Anchor::Top, 0, kListTop, kListWidth,
                 engine::kCanvasHeight - kListTop - kListBottom);
    list.SetSpacing(kListSpacing);
    list.Content().SetName("backLogButtonParent");
    story.scrollRect = &list;
    story.backLogButtonParent = &list.Content();
}

void BuildHeading(engine::Widget& panel, SystemManager& system) {
    auto& heading = panel.Add<engine::Label>("backLogHeading");
    // (1920 - 1560) / 2 = 180, the list's left edge, so heading and list line up; the close button
    // uses the same inset from the right.
    heading.SetRect(Anchor::TopLeft, (engine::kCanvasWidth - kListWidth) / 2.0f, 52, 600, 80);
    heading.SetFontSize(ui::kNameTextSize);
    heading.SetColor(kHeading);
    heading.SetText("バックログ");

    ui::AddButton(panel, "backLogClose", "閉じる", Anchor::TopRight,
                  -(engine::kCanvasWidth - kListWidth) / 2.0f, 40, 260, 96)
        .SetOnClick([&system] { system.ShowBackLog(false); });
}

// The question covers the whole screen so that no entry behind it can be
// tapped while it waits for an answer.
void BuildJumpCheck(engine::Widget& panel, StoryManager& story) {
    auto& popup = panel.Add<engine::Panel>("jumpCheckPopup");
    popup.SetRect(Anchor::Fill, 0, 0, 0, 0);
    popup.SetColor(kPopupDimmed);
    popup.SetShown(false);
    popup.SetFocusScope(true);
    story.jumpCheckPopup = &popup;

    auto& box = popup.Add<engine::Panel>("jumpCheckBox");
    box.SetRect(Anchor::Centre, 0, 0, 900, 400);
    ui::StyleTextBox(box);
    box.SetColor(kPopupFill);

    auto& question = box.Add<engine::Label>("jumpCheckText");
    question.SetRect(Anchor::Top, 0, 70, 800, 90);
    ui::StyleBodyText(question);
    question.SetAlignment(engine::HorizontalAlign::Centre, engine::VerticalAlign::Middle);
    question.SetText("この場面に戻りますか？");

    auto& yes = box.Add<engine::Button>("yesButton");
    yes.SetRect(Anchor::Bottom, -170, -60, 280, 100);
    ui::StyleButton(yes, "はい");
    // No is wired below; Yes is left to StoryManager, which reaches it through this pointer.
    story.yesButton = &yes;

    auto& no = box.Add<engine::Button>("noButton");
    no.SetRect(Anchor::Bottom, 170, -60, 280, 100);
    ui::StyleButton(no, "いいえ");
    // popup is itself a reference to the widget in the tree, so the capture stays valid after this
    // function returns, as long as that widget lives.
    no.SetOnClick([&popup] { popup.SetShown(false); });
    // The default focus is on No, so confirming without choosing stays in the backlog.
    no.SetFocusDefault(true);
}

}  // namespace

void BuildBacklogPanel(engine::Widget& root, StoryManager& story, SystemManager& system) {
    auto& panel = root.Add<engine::Panel>("BackLogPanel");
    panel.SetRect(Anchor::Fill, 0, 0, 0, 0);
    panel.SetColor(kDimmed);
    panel.SetShown(false);
    panel.SetFocusScope(true);
    system.BackLogPanel = &panel;

    BuildEntryTemplate(panel, story);
    BuildList(panel, story);
    BuildHeading(panel, system);
    BuildJumpCheck(panel, story);
    system.AddModal(panel, [&system] { system.ShowBackLog(false); });
    // Must follow BuildJumpCheck, which sets the pointer dereferenced here.
    system.AddModal(*story.jumpCheckPopup, [&story] { story.jumpCheckPopup->SetShown(false); });
}

}  // namespace yonkai

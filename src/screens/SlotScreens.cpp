/*
 * Builds the save and the load screen from one shared layout: a modal panel with a close button, a
 * paged grid, three page tabs and a hidden slot template. The two build functions then add their
 * own question and store the grid, template and popup in the DataManager, whose SaveButton or
 * LoadButton runs when the question is accepted. How a screen or its question closes is left to
 * the caller's callbacks. The returned SlotScreen only points at widgets that live in the tree
 * under root.
 */
#include "screens/SlotScreens.h"

#include <functional>
#include <string>

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PagedGrid.h"
#include "platform/widgets/Panel.h"
#include "save/DataManager.h"
#include "screens/UiStyle.h"

namespace yonkai {

namespace {

using engine::Anchor;

// Five columns by two rows make ten slots a page, which the tab captions 1〜10 and 11〜20 count on;
// change them together.
constexpr int kColumns = 5;
constexpr int kRows = 2;
constexpr engine::Vec2 kSlotSize{336.0f, 390.0f};
constexpr engine::Vec2 kSlotGap{24.0f, 30.0f};
constexpr float kGridTop = 170.0f;
// The width is the slot's 336 less an inset of 12 on both sides.
constexpr engine::Vec2 kPictureSize{312.0f, 176.0f};
constexpr int kLabelTextSize = 26;
constexpr engine::Color kSlotFill{0.08f, 0.10f, 0.14f, 0.94f};
constexpr engine::Color kSlotBorder{0.85f, 0.88f, 0.92f, 0.35f};
constexpr engine::Color kNoPictureFill{0.03f, 0.04f, 0.06f, 1.0f};
constexpr engine::Color kQuietText{0.55f, 0.58f, 0.64f, 1.0f};
constexpr engine::Color kSelected{0.98f, 0.82f, 0.50f, 0.95f};

// One slot: a plain dark frame where a saved picture goes (shown as is when
// the slot has none), the picture, the label and the mark of the slot
// picked last.
engine::Button& AddSlotTemplate(engine::Widget& parent, const std::string& name) {
    auto& slot = parent.Add<engine::Button>(name);
    slot.SetRect(Anchor::TopLeft, 0, 0, kSlotSize.x, kSlotSize.y);
    slot.SetColor(kSlotFill);
    slot.SetBorder(kSlotBorder, 2.0f);
    slot.SetCornerRadius(14.0f);
    // Hidden because this is the pattern for slots, not a slot to click.
    slot.SetShown(false);

    auto& frame = slot.Add<engine::Panel>("NoPicture");
    frame.SetRect(Anchor::TopLeft, 12, 12, kPictureSize.x, kPictureSize.y);
    frame.SetColor(kNoPictureFill);
    frame.SetCornerRadius(8.0f);
    // Lets a click on the frame reach the slot button under it.
    frame.SetCatchesPointer(false);
    auto& none = frame.Add<engine::Label>("NoPictureText");
    none.SetRect(Anchor::Fill, 0, 0, 0, 0);
    none.SetFontSize(kLabelTextSize);
    none.SetColor(kQuietText);
    none.SetAlignment(engine::HorizontalAlign::Centre, engine::VerticalAlign::Middle);
    none.SetText("画像なし");

    // Same rectangle as the frame and added after it, so a shown picture covers the frame and its
    // text.
    auto& picture = slot.Add<engine::RawImage>("ScreenShotImage");
    picture.SetRect(Anchor::TopLeft, 12, 12, kPictureSize.x, kPictureSize.y);
    picture.SetPreserveAspect(true);
    picture.SetShown(false);

    auto& text = slot.Add<engine::Label>("Text");
    // The label starts below the picture, at 12 + 176 + 14 = 202, which leaves 176 of the slot's
    // 390 above the bottom inset.
    text.SetRect(Anchor::Fill, 16, 12 + kPictureSize.y + 14, 16, 12);
    text.SetFontSize(kLabelTextSize);
    text.SetShadow(true);

    // Added last and with a clear fill, so that only its border is drawn over the rest of the
    // slot.
    auto& selected = slot.Add<engine::Panel>("Selected");
    selected.SetRect(Anchor::Fill, 0, 0, 0, 0);
    selected.SetColor(engine::Color::Clear());
    selected.SetBorder(kSelected, 4.0f);
    selected.SetCornerRadius(14.0f);
    selected.SetCatchesPointer(false);
    selected.SetShown(false);
    return slot;
}

SlotScreen MakeSlotScreen(engine::Widget& root, const std::string& name, const char* heading,
                          const std::string& prefix, std::function<void()> close) {
    engine::Panel& panel = ui::AddModalBase(root, name, 0.96f);
    ui::AddHeading(panel, name + "Heading", heading, 72, 48);
    // The button gets a copy of close; the original is moved into the result only at the end, so
    // both can run it.
    ui::AddButton(panel, name + "CloseButton", "閉じる", Anchor::TopRight, -72, 40, 260, 96)
        .SetOnClick(close);

    auto& grid = panel.Add<engine::PagedGrid>(prefix + "ButtonParent");
    // 5 * 336 + 4 * 24 = 1776 wide and 2 * 390 + 30 = 810 high, so from a top of 170 the grid ends
    // at 980.
    const float width = kColumns * kSlotSize.x + (kColumns - 1) * kSlotGap.x;
    grid.SetRect(Anchor::Top, 0, kGridTop, width, kRows * kSlotSize.y + kSlotGap.y);
    grid.SetCells(kColumns, kRows, kSlotSize, kSlotGap);

    std::vector<engine::Widget*> shownMarks;
    const char* const captions[] = {"1〜10", "11〜20", "クイック"};
    for (int page = 0; page < 3; ++page) {
        const char* caption = captions[page];
        // The tabs stand at 520, 760 and 1000; each is 220 wide, which leaves 20 between them.
        auto& tab =
            ui::AddButton(panel, prefix + "Page" + std::to_string(page), caption, Anchor::TopLeft,
                          520.0f + static_cast<float>(page) * 240.0f, 40, 220, 96);
        auto& mark = tab.Add<engine::Image>("pageShownMark");
        mark.SetRect(Anchor::Bottom, 0, -10, 160, 6);
        mark.SetColor(kSelected);
        mark.SetShown(page == 0);
        shownMarks.push_back(&mark);
    }
    // Each tab knows every page mark once all are made.
    for (int page = 0; page < 3; ++page) {
        // The name has to be built just as in the loop above, since the tab found is used without
        // a null check.
        auto* tab = panel.FindChild<engine::Button>(prefix + "Page" + std::to_string(page));
        // shownMarks is copied because the local vector is gone by the time of a click. The marks
        // themselves and the grid live on in the widget tree.
        tab->SetOnClick([&grid, page, shownMarks] {
            grid.ShowPage(page);
            for (std::size_t i = 0; i < shownMarks.size(); ++i) {
                shownMarks[i]->SetShown(static_cast<int>(i) == page);
            }
        });
    }
    engine::Button& slotTemplate = AddSlotTemplate(panel, prefix + "ButtonTemplate");
    return {&panel, &grid, &slotTemplate, std::move(close)};
}

}  // namespace

SlotScreen BuildSaveScreen(engine::Widget& root, DataManager& data, std::function<void()> close,
                           std::function<void()> cancel) {
    SlotScreen screen = MakeSlotScreen(root, "saveObjects", "セーブ", "save", std::move(close));
    data.saveButtonParent = screen.grid;
    data.saveButtonTemplate = screen.slotTemplate;
    // The question is a child of the panel and is made after the grid and the tabs, so it lies in
    // front of them. Its callback keeps data by reference.
    screen.popup = &ui::AddQuestion(
        *screen.panel, "savePopup", "このスロットにセーブしますか？",
        [&data] { data.SaveButton(); }, std::move(cancel));
    data.savePopup = screen.popup;
    return screen;
}

SlotScreen BuildLoadScreen(engine::Widget& root, DataManager& data, std::function<void()> close,
                           std::function<void()> cancel) {
    SlotScreen screen = MakeSlotScreen(root, "loadPanel", "ロード", "load", std::move(close));
    // The same wiring as for saving, but into the load fields, so that the DataManager can hold
    // both screens at once.
    data.loadButtonParent = screen.grid;
    data.loadButtonTemplate = screen.slotTemplate;
    screen.popup = &ui::AddQuestion(
        *screen.panel, "loadPopup", "このデータをロードしますか？", [&data] { data.LoadButton(); },
        std::move(cancel));
    data.loadPopup = screen.popup;
    return screen;
}

}  // namespace yonkai

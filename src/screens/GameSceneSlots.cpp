/*
 * Builds the quick note and the save and load screens, and hands their widgets to the DataManager
 * and the SystemManager. Each screen is built first, then its panel is stored for the
 * SystemManager, then panel and question are registered as modals. The callbacks hold both
 * managers by reference, so these must outlive the widgets.
 */
#include "screens/GameSceneSlots.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "save/DataManager.h"
#include "screens/SlotScreens.h"
#include "screens/UiStyle.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

using engine::Anchor;

// The note that a quick save or load was made, at the top of the screen.
void BuildQuickNote(engine::Widget& root, DataManager& data) {
    auto& note = root.Add<engine::Panel>("quickNote");
    note.SetRect(Anchor::Top, 0, 48, 560, 84);
    ui::StyleNameTab(note);
    note.SetCatchesPointer(false);
    note.SetShown(false);
    auto& text = note.Add<engine::Label>("quickNoteText");
    text.SetRect(Anchor::Fill, 0, 0, 0, 0);
    ui::StyleNameText(text);
    data.quickNote = &note;
    data.quickNoteText = &text;
}

// The screen and then its question are closed by Escape, front first.
void AddModals(SystemManager& system, const SlotScreen& screen, std::function<void()> cancel) {
    system.AddModal(*screen.panel, screen.close);
    system.AddModal(*screen.popup, std::move(cancel));
}

}  // namespace

void BuildSlotPanels(engine::Widget& root, DataManager& data, SystemManager& system) {
    BuildQuickNote(root, data);
    // The question's own cancel button and Escape each get a copy of this closure, so both ways
    // out hide the popup through the DataManager.
    const auto cancelSave = [&data] { data.ShowSavePopup(false); };
    const SlotScreen save = BuildSaveScreen(
        root, data, [&system] { system.ShowSavePanel(false); }, cancelSave);
    system.saveObjects = save.panel;
    AddModals(system, save, cancelSave);

    const auto cancelLoad = [&data] { data.ShowLoadPopup(false); };
    const SlotScreen load = BuildLoadScreen(
        root, data, [&system] { system.ShowLoadPanel(false); }, cancelLoad);
    system.loadPanel = load.panel;
    AddModals(system, load, cancelLoad);
}

}  // namespace yonkai

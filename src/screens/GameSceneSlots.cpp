#include "screens/GameSceneSlots.h"

#include <functional>
#include <string>

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "screens/UiStyle.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

using engine::Anchor;

engine::Panel& AddSlotPanel(engine::Widget& root, SystemManager& system, const char* name,
                            const char* heading, std::function<void(bool)> show) {
    engine::Panel& panel = ui::AddModalBase(root, name, 0.9f);
    ui::AddHeading(panel, std::string(name) + "Heading", heading, 180, 52);
    ui::AddButton(panel, std::string(name) + "CloseButton", "閉じる", Anchor::TopRight, -180, 40,
                  260, 96)
        .SetOnClick([show] { show(false); });
    auto& note = panel.Add<engine::Label>(std::string(name) + "Note");
    note.SetRect(Anchor::Centre, 0, 0, 1200, 120);
    ui::StyleBodyText(note);
    note.SetAlignment(engine::HorizontalAlign::Centre, engine::VerticalAlign::Middle);
    note.SetText("この画面はまだ準備中です。");
    system.AddModal(panel, [show] { show(false); });
    return panel;
}

}  // namespace

void BuildSlotPanels(engine::Widget& root, SystemManager& system) {
    system.saveObjects = &AddSlotPanel(root, system, "saveObjects", "セーブ",
                                       [&system](bool show) { system.ShowSavePanel(show); });
    system.loadPanel = &AddSlotPanel(root, system, "loadPanel", "ロード",
                                     [&system](bool show) { system.ShowLoadPanel(show); });
}

}  // namespace yonkai

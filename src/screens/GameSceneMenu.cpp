/*
 * Builds the in-game menu and its popup, and hands the widgets to the SystemManager. BuildMenu
 * stacks the setting buttons, hidden, behind the menu button and adds an invisible marker where
 * each belongs when open; the SystemManager moves the buttons between the two. BuildSystemPopup
 * adds the popup and the two questions that guard leaving the game. Button handlers call the
 * SystemManager or the scene services, both held by reference, so these have to outlive the
 * widgets.
 */
#include "screens/GameSceneMenu.h"

#include <functional>
#include <string>

#include "platform/core/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "screens/UiStyle.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

using engine::Anchor;

constexpr float kButtonWidth = 200.0f;
constexpr float kButtonHeight = 96.0f;
constexpr float kButtonGap = 16.0f;
constexpr float kMenuRight = 48.0f;
constexpr float kMenuTop = 40.0f;

// A button's widget name, its caption and what a press does. The SystemManager is a parameter of
// press because the table exists before any menu does.
struct SettingButton {
    const char* name;
    const char* caption;
    std::function<void(SystemManager&)> press;
};

// In the order they sit, nearest the menu button first.
const SettingButton kSettingButtons[] = {
    {"popupMenuButton", "その他", [](SystemManager& s) { s.ShowPopup(true); }},
    {"skipMenuButton", "スキップ", [](SystemManager& s) { s.SetSkip(); }},
    {"autoMenuButton", "オート", [](SystemManager& s) { s.SetAuto(); }},
    {"loadMenuButton", "ロード", [](SystemManager& s) { s.ShowLoadPanel(true); }},
    {"saveMenuButton", "セーブ", [](SystemManager& s) { s.ShowSavePanel(true); }},
    {"configMenuButton", "設定", [](SystemManager& s) { s.ShowConfig(true); }},
    {"backLogMenuButton", "ログ", [](SystemManager& s) { s.ShowBackLog(true); }},
};

}  // namespace

void BuildMenu(engine::Widget& root, SystemManager& system) {
    // One layer holds the whole menu, so that hiding the interface hides it
    // at once; the setting buttons come first, under the menu button, where
    // they wait while closed.
    auto& bar = root.Add<engine::Widget>("menuBar");
    bar.SetRect(Anchor::Fill, 0, 0, 0, 0);
    // While they are out, the setting buttons hold the keyboard focus.
    auto& slid = bar.Add<engine::Widget>("menuButtons");
    slid.SetRect(Anchor::Fill, 0, 0, 0, 0);
    slid.SetFocusScope(true);
    // The left edge of a closed button, 48 + 200 = 248 units in from the right edge of the canvas.
    const float closedX = engine::kCanvasWidth - kMenuRight - kButtonWidth;
    for (std::size_t i = 0; i < std::size(kSettingButtons); ++i) {
        const SettingButton& setting = kSettingButtons[i];
        // Each step is 200 + 16 = 216 units to the left: the first button opens 216 from the menu
        // button, the second 432. The + 1 leaves the menu button's own place free.
        const float openX = closedX - static_cast<float>(i + 1) * (kButtonWidth + kButtonGap);
        // An empty widget that only carries the open position, so the layout is stated here and
        // not in the code that slides the buttons.
        auto& marker = slid.Add<engine::Widget>(std::string(setting.name) + "Pos");
        marker.SetRect(Anchor::TopLeft, openX, kMenuTop, kButtonWidth, kButtonHeight);
        auto& button = ui::AddButton(slid, setting.name, setting.caption, Anchor::TopLeft, closedX,
                                     kMenuTop, kButtonWidth, kButtonHeight);
        button.SetShown(false);
        button.SetOnClick([&system, press = setting.press] { press(system); });
        // The two lists run in parallel: entry i of one is the button, entry i of the other its
        // open position. Append to both together.
        system.settingButton.push_back(&button);
        system.settingButtonPos.push_back(&marker);
    }
    // Added after the sliding layer, so it covers the closed buttons, which share its rectangle.
    auto& menu = ui::AddButton(bar, "configButton", "メニュー", Anchor::TopLeft, closedX, kMenuTop,
                               kButtonWidth, kButtonHeight);
    menu.SetOnClick([&system] { system.ShowConfigButtons(); });
    menu.SetFocusable(false);  // Escape (and the menu key) slide the menu
    system.configButton = &menu;
    // Only the bar is listed, as its children are hidden along with it.
    system.interfaceWidgets.push_back(&bar);
}

void BuildSystemPopup(engine::Widget& root, SystemManager& system, engine::Services& services) {
    engine::Panel& popup = ui::AddModalBase(root, "popup", 0.6f);
    system.popup = &popup;
    auto& box = popup.Add<engine::Panel>("popupBox");
    box.SetRect(Anchor::Centre, 0, 0, 720, 580);
    ui::StyleTextBox(box);
    ui::AddHeading(box, "popupHeading", "その他", 60, 36);
    auto& toTitle =
        ui::AddButton(box, "titleButton", "タイトルへ戻る", Anchor::Top, 0, 150, 480, 100);
    auto& quit = ui::AddButton(box, "quitButton", "ゲーム終了", Anchor::Top, 0, 280, 480, 100);
    ui::AddButton(box, "popupCloseButton", "閉じる", Anchor::Top, 0, 410, 480, 100)
        .SetOnClick([&system] { system.ShowPopup(false); });
    system.AddModal(popup, [&system] { system.ShowPopup(false); });

    // The game goes on from the line on the screen with つづきから.
    const struct {
        // The button that opens the question, the name and text of the question, and what happens
        // on yes.
        engine::Button* button;
        const char* name;
        const char* question;
        std::function<void()> yes;
    } questions[] = {
        {&toTitle, "titleCheckPopup", "タイトルへ戻りますか？",
         [&services] { services.scenes.LoadScene("Title"); }},
        {&quit, "quitCheckPopup", "ゲームを終了しますか？",
         [&services] { services.scenes.Quit(); }},
    };
    for (const auto& q : questions) {
        // The questions are added to the root after the popup, not inside it, so they lie in front
        // of it. No action is given for the answer no.
        engine::Panel& question = ui::AddQuestion(root, q.name, q.question, q.yes, {});
        // The popup is not hidden here, so it is still there when the question is dismissed. The
        // reference is to the panel in the widget tree, which outlasts this loop.
        q.button->SetOnClick([&question] { question.SetShown(true); });
        system.AddModal(question, [&question] { question.SetShown(false); });
    }
}

}  // namespace yonkai

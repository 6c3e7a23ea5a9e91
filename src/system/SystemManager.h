#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"

namespace engine {
class Panel;
class Slider;
class Widget;
}  // namespace engine

namespace yonkai {

class MapManager;
class SEManager;
class StoryManager;

// The system menu of the Game scene: the menu button and the setting buttons
// that slide out of it, the panels they open (backlog, settings, save, load,
// the popup, the map), auto and skip mode, and the five settings.
//
// Besides the buttons, the keys work as players expect of the genre: Space
// and Enter tap, A switches auto mode, Tab skip mode, holding Ctrl skips
// while held, the wheel turned up opens the backlog, M opens the map while
// its button is shown, Escape closes the front-most panel or popup (with
// none open it slides the menu out or back) and a right click hides the
// text box and the menu until the next click or key; the menu key (a game
// controller's Start) slides the menu out or back while no panel is open.
// Every panel is modal: while one is open the story takes no key.
class SystemManager final : public engine::Component {
public:
    engine::Widget* BackLogPanel = nullptr;
    engine::Widget* ConfigPanel = nullptr;
    float autoSpeed = 1.0f;
    bool isAutoMode = false;
    bool isSkipMode = false;
    engine::Widget* autoIcon = nullptr;
    engine::Widget* skipIcon = nullptr;
    engine::Widget* nextIcon = nullptr;
    engine::Widget* saveObjects = nullptr;
    engine::Widget* loadPanel = nullptr;
    engine::Widget* popup = nullptr;
    engine::Widget* configButton = nullptr;
    std::vector<engine::Widget*> settingButton;
    std::vector<engine::Widget*> settingButtonPos;
    engine::Widget* mapPanel = nullptr;
    engine::Slider* autoSpeedSlider = nullptr;
    engine::Slider* textSpeedSlider = nullptr;
    engine::Panel* nameBox = nullptr;
    engine::Panel* textBox = nullptr;
    engine::Panel* panelTextBox = nullptr;
    engine::Slider* textBoxSlider = nullptr;
    engine::Slider* bgmSlider = nullptr;
    engine::Slider* seSlider = nullptr;
    StoryManager* storyManager = nullptr;
    SEManager* seManager = nullptr;
    int key = -1;
    MapManager* mapManager = nullptr;

    // What a right click hides, and the full-screen catcher whose click (or
    // any key) shows it again.
    std::vector<engine::Widget*> interfaceWidgets;
    engine::Widget* hiddenInterfaceCatcher = nullptr;

    // A panel or popup over the story, in drawing order from back to front,
    // with what closing it means; Escape closes the front-most one shown.
    void AddModal(engine::Widget& widget, std::function<void()> close);

    void OnSceneStart() override;
    void Tick(float deltaSeconds) override;

    // The menu (SystemManagerMenu.cpp).
    void ShowConfigButtons();
    engine::FrameTask ButtonMove(engine::Widget* b, engine::Vec2 startPos, engine::Vec2 goalPos);

    // Panels (SystemManagerPanels.cpp).
    void ShowBackLog(bool show);
    void ShowConfig(bool show);
    void ShowSavePanel(bool show);
    void ShowLoadPanel(bool show);
    void ShowPopup(bool show);
    void ShowMapPanel(bool show);
    engine::FrameTask WaitLoadMap(bool show);

    // Modes.
    void SetAuto();
    void SetSkip();
    void StopAutoAndSkip();

    // Settings (SystemManagerSettings.cpp).
    void ChangeAutoSpeed();
    void ChangeTextSpeed();
    void ChangeTextBoxAlpha();

    // Keys and the hidden interface (SystemManagerKeys.cpp).
    void HideInterface(bool hide);
    bool IsInterfaceHidden() const { return interfaceHidden; }
    // Whether any panel or popup stands over the story.
    bool IsModalOpen() const;

private:
    struct Modal {
        engine::Widget* widget;
        std::function<void()> close;
    };

    void ApplyStoredSettings();
    void StoreSettings();
    void HoldStory(bool hold);
    void ShowModeIcons();
    // After auto or skip was switched by the player: marks, sound.
    void ModeSwitched();
    void PlaySelect();
    // Nothing stands over the story screen: no choice waiting, no fade or
    // black screen in front of it.
    bool IsStoryInView() const;
    bool CloseFrontModal();
    void StoryKeys();

    std::vector<Modal> modals;
    std::vector<bool> shownBeforeHiding;
    bool interfaceHidden = false;
    bool skippingWhileHeld = false;
};

}  // namespace yonkai

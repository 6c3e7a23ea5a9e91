#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"
#include "system/ReadingLook.h"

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
// the popup, the map), auto and skip mode, the five slider settings and the
// reading look (text size and high contrast).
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

    // Skip mode passes only lines read before ("SKIP_READ_ONLY" 1) or every
    // line; the settings panel switches it with two buttons, and the mark of
    // the chosen one is shown.
    bool skipReadOnly = false;
    engine::Widget* skipReadOnlyMark = nullptr;
    engine::Widget* skipAllMark = nullptr;
    // The reading look: the marks of its choices on the settings panel (one
    // per text size step; off, on), and what shows a look on the story
    // screen, set with the scene. Applied at scene start, live while chosen,
    // stored when the panel closes, like the sliders.
    ReadingLook readingLook;
    std::vector<engine::Widget*> textSizeMark;
    std::array<engine::Widget*, 2> highContrastMark{};
    std::function<void(const ReadingLook&)> showReadingLook;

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
    void SetSkipReadOnly(bool readOnly);
    // Called by the story as it shows a line not read before: skip mode that
    // passes only read lines stops there, a held Ctrl included, until the
    // key is let go.
    void StopSkipAtNewLine();
    void ChangeTextSize(int step);
    void ChangeHighContrast(bool on);

    // Keys and the hidden interface (SystemManagerKeys.cpp).
    void HideInterface(bool hide);
    bool IsInterfaceHidden() const { return interfaceHidden; }
    // Whether any panel or popup stands over the story.
    bool IsModalOpen() const;
    // Whether the settings, save or load panel holds the story where it is.
    bool IsHoldingStory() const;

private:
    struct Modal {
        engine::Widget* widget;
        std::function<void()> close;
    };

    void ApplyStoredSettings();
    void StoreSettings();
    void ShowReadingLook();
    void HoldStory(bool hold);
    void ShowModeIcons();
    void ShowSkipModeMarks();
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
    // A held Ctrl reached a line not read before; it skips again only once
    // it has been let go.
    bool heldSkipStopped = false;
};

}  // namespace yonkai

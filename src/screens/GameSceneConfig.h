#pragma once

#include <memory>

namespace engine {
class Panel;
class Slider;
class Widget;
}  // namespace engine

namespace yonkai {

class SystemManager;

// The settings panel with its five sliders and the row that says which lines
// skip mode passes. It is made before the sound
// players, which take over the two volume sliders when they are created,
// and joins the screen later, in front of the story.
struct ConfigPanelParts {
    std::unique_ptr<engine::Panel> panel;
    engine::Slider* autoSpeedSlider = nullptr;
    engine::Slider* textSpeedSlider = nullptr;
    engine::Slider* bgmSlider = nullptr;
    engine::Slider* seSlider = nullptr;
    engine::Slider* textBoxSlider = nullptr;
};

ConfigPanelParts MakeConfigPanel();

// Puts the panel on the screen, hands it and its sliders to the menu and
// adds the choices of the reading look (text size, high contrast) beside them.
void AttachConfigPanel(engine::Widget& root, ConfigPanelParts parts, SystemManager& system);

}  // namespace yonkai

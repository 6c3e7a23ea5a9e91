#pragma once

#include "platform/core/Component.h"

namespace engine {
class Widget;
}

namespace yonkai {

class SEManager;
class StoryManager;

// The system menu of the Game scene: auto and skip mode and the settings
// the story player reads. Keys work as players expect of the genre: Space
// and Enter tap, A switches auto mode, Tab switches skip mode and holding
// Ctrl skips while it is held.
class SystemManager final : public engine::Component {
public:
    float autoSpeed = 1.0f;
    bool isAutoMode = false;
    bool isSkipMode = false;

    engine::Widget* autoIcon = nullptr;
    engine::Widget* skipIcon = nullptr;
    engine::Widget* nextIcon = nullptr;

    StoryManager* storyManager = nullptr;
    SEManager* seManager = nullptr;

    void OnSceneStart() override;
    void Tick(float deltaSeconds) override;

    void SetAuto();
    void SetSkip();
    void StopAutoAndSkip();

private:
    void ShowModeIcons();

    bool skippingWhileHeld = false;
};

}  // namespace yonkai

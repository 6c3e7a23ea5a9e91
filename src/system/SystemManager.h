#pragma once

#include "platform/core/Component.h"

namespace engine {
class Widget;
}

namespace yonkai {

class SEManager;
class StoryManager;

// The system menu of the Game scene: auto and skip mode, the settings the
// story player reads and the backlog panel. Keys work as players expect of
// the genre: Space and Enter tap, A switches auto mode, Tab switches skip
// mode and holding Ctrl skips while it is held; turning the wheel up over
// the story opens the backlog and Escape closes it. While the backlog is
// open those story keys do nothing.
class SystemManager final : public engine::Component {
public:
    float autoSpeed = 1.0f;
    bool isAutoMode = false;
    bool isSkipMode = false;

    engine::Widget* autoIcon = nullptr;
    engine::Widget* skipIcon = nullptr;
    engine::Widget* nextIcon = nullptr;
    engine::Widget* BackLogPanel = nullptr;

    StoryManager* storyManager = nullptr;
    SEManager* seManager = nullptr;

    void OnSceneStart() override;
    void Tick(float deltaSeconds) override;

    void SetAuto();
    void SetSkip();
    void StopAutoAndSkip();
    void ShowBackLog(bool show);

private:
    void ShowModeIcons();
    // After auto or skip was switched by the player: marks, sound.
    void ModeSwitched();
    bool IsBackLogShown() const;
    // Nothing stands over the story screen: no choice waiting, no fade or
    // black screen in front of it.
    bool IsStoryInView() const;
    void BackLogKeys();
    void StoryKeys();

    bool skippingWhileHeld = false;
};

}  // namespace yonkai

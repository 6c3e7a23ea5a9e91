#include "system/SystemManager.h"

#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/widgets/Widget.h"
#include "story/Define.h"
#include "story/StoryManager.h"
#include "system/SEManager.h"

namespace yonkai {

void SystemManager::OnSceneStart() {
    const engine::PreferencesStore& prefs = GetServices().prefs;
    autoSpeed = prefs.GetFloat(Define::autoSpeed, 1.0f);
    if (storyManager != nullptr) {
        storyManager->rapidSpeed = prefs.GetFloat(Define::textSpeed, 1.0f);
    }
    ShowModeIcons();
}

void SystemManager::Tick(float) {
    const engine::Input& input = GetServices().input;
    if (input.WasPressed(engine::Key::A)) {
        SetAuto();
    }
    if (input.WasPressed(engine::Key::Tab)) {
        SetSkip();
    }
    const bool ctrl = input.IsHeld(engine::Key::Ctrl);
    if (ctrl && !isSkipMode) {
        isAutoMode = false;
        isSkipMode = true;
        skippingWhileHeld = true;
        ShowModeIcons();
    } else if (!ctrl && skippingWhileHeld) {
        skippingWhileHeld = false;
        isSkipMode = false;
        ShowModeIcons();
    }
    if ((input.WasPressed(engine::Key::Space) || input.WasPressed(engine::Key::Return)) &&
        storyManager != nullptr) {
        storyManager->TapAction();
    }
}

void SystemManager::SetAuto() {
    isSkipMode = false;
    skippingWhileHeld = false;
    isAutoMode = !isAutoMode;
    ShowModeIcons();
    if (nextIcon != nullptr) {
        nextIcon->SetShown(false);
    }
    if (seManager != nullptr) {
        seManager->PlaySE(SoundEffect::Select);
    }
}

void SystemManager::SetSkip() {
    isAutoMode = false;
    skippingWhileHeld = false;
    isSkipMode = !isSkipMode;
    ShowModeIcons();
    if (nextIcon != nullptr) {
        nextIcon->SetShown(false);
    }
    if (seManager != nullptr) {
        seManager->PlaySE(SoundEffect::Select);
    }
}

void SystemManager::StopAutoAndSkip() {
    isAutoMode = false;
    isSkipMode = false;
    skippingWhileHeld = false;
    ShowModeIcons();
}

void SystemManager::ShowModeIcons() {
    if (autoIcon != nullptr) {
        autoIcon->SetShown(isAutoMode);
    }
    if (skipIcon != nullptr) {
        skipIcon->SetShown(isSkipMode);
    }
}

}  // namespace yonkai

#include "system/SystemManager.h"

#include <initializer_list>

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/widgets/Image.h"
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
    if (IsBackLogShown()) {
        BackLogKeys();
        return;
    }
    StoryKeys();
    if (GetServices().input.WheelDelta() > 0.0f && BackLogPanel != nullptr && IsStoryInView()) {
        ShowBackLog(true);
    }
}

void SystemManager::StoryKeys() {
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

// Escape backs out one step: the question first, then the panel.
void SystemManager::BackLogKeys() {
    if (!GetServices().input.WasPressed(engine::Key::Escape)) {
        return;
    }
    engine::Widget* popup = storyManager != nullptr ? storyManager->jumpCheckPopup : nullptr;
    if (popup != nullptr && popup->IsShown()) {
        popup->SetShown(false);
        return;
    }
    ShowBackLog(false);
}

void SystemManager::SetAuto() {
    const bool on = !isAutoMode;
    StopAutoAndSkip();
    isAutoMode = on;
    ModeSwitched();
}

void SystemManager::SetSkip() {
    const bool on = !isSkipMode;
    StopAutoAndSkip();
    isSkipMode = on;
    ModeSwitched();
}

void SystemManager::ModeSwitched() {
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

void SystemManager::ShowBackLog(bool show) {
    if (seManager != nullptr) {
        seManager->PlaySE(SoundEffect::Select);
    }
    StopAutoAndSkip();
    if (BackLogPanel == nullptr) {
        GetServices().log.Error("バックログのパネルがありません");
        return;
    }
    BackLogPanel->SetShown(show);
}

bool SystemManager::IsBackLogShown() const {
    return BackLogPanel != nullptr && BackLogPanel->IsShown();
}

bool SystemManager::IsStoryInView() const {
    if (storyManager == nullptr) {
        return false;
    }
    const StoryManager& story = *storyManager;
    const std::initializer_list<const engine::Widget*> covers = {
        story.ChoicePanel, story.Choice4Panel, story.FadeObject,
        story.blackOutObj, story.deadImage,    story.nextChapterObj};
    for (const engine::Widget* cover : covers) {
        if (cover != nullptr && cover->IsShown()) {
            return false;
        }
    }
    return true;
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

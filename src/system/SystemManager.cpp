/*
 * Keeps auto and skip mode exclusive and their icons in step with the flags, and tells whether the
 * story screen is uncovered. Both switches go through StopAutoAndSkip, then set their own flag and
 * finish in ModeSwitched. Widgets and managers may be null, and each is checked before use.
 */
#include "system/SystemManager.h"

#include <initializer_list>

#include "platform/core/Services.h"
#include "platform/widgets/Image.h"
#include "story/StoryManager.h"
#include "system/SEManager.h"

namespace yonkai {

void SystemManager::OnSceneStart() {
    ApplyStoredSettings();
    ShowModeIcons();
}

void SystemManager::AddModal(engine::Widget& widget, std::function<void()> close) {
    modals.push_back({&widget, std::move(close)});
}

void SystemManager::SetAuto() {
    // Read before StopAutoAndSkip clears the flag; afterwards the result would be true every time
    // and the mode could not be switched off.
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
    PlaySelect();
}

void SystemManager::StopAutoAndSkip() {
    isAutoMode = false;
    isSkipMode = false;
    // Forgets that Ctrl started the skip, so letting Ctrl go cannot end a skip switched on after
    // this.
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

void SystemManager::PlaySelect() {
    if (seManager != nullptr) {
        seManager->PlaySE(SoundEffect::Select);
    }
}

bool SystemManager::IsStoryInView() const {
    // With no story there is nothing to view, so the right click and the wheel do nothing.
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
    return !IsModalOpen();
}

}  // namespace yonkai

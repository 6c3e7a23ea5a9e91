// The settings: applied at scene start, live while they are changed, stored
// when the settings panel closes.
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Slider.h"
#include "story/Define.h"
#include "story/StoryManager.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

void TintAll(std::initializer_list<engine::Panel*> boxes, engine::Color tint) {
    for (engine::Panel* box : boxes) {
        if (box != nullptr) {
            box->SetTint(tint);
        }
    }
}

void Store(engine::PreferencesStore& prefs, std::string_view key, const engine::Slider* slider) {
    if (slider != nullptr) {
        prefs.SetFloat(key, slider->Value());
    }
}

}  // namespace

void SystemManager::ApplyStoredSettings() {
    const engine::PreferencesStore& prefs = GetServices().prefs;
    autoSpeed = prefs.GetFloat(Define::autoSpeed, 1.0f);
    if (autoSpeedSlider != nullptr) {
        autoSpeedSlider->SetValueSilently(autoSpeed);
    }
    const float textSpeed = prefs.GetFloat(Define::textSpeed, 1.0f);
    if (storyManager != nullptr) {
        storyManager->rapidSpeed = textSpeed;
    }
    if (textSpeedSlider != nullptr) {
        textSpeedSlider->SetValueSilently(textSpeed);
    }
    const float alpha = prefs.GetFloat(Define::textBoxAlpha, 1.0f);
    if (textBoxSlider != nullptr) {
        textBoxSlider->SetValueSilently(alpha);
    }
    TintAll({nameBox, textBox, panelTextBox}, {1.0f, 1.0f, 1.0f, alpha});
    skipReadOnly = prefs.GetInt(Define::skipReadOnly, 0) == 1;
    ShowSkipModeMarks();
}

void SystemManager::StoreSettings() {
    engine::PreferencesStore& prefs = GetServices().prefs;
    Store(prefs, Define::autoSpeed, autoSpeedSlider);
    Store(prefs, Define::textSpeed, textSpeedSlider);
    Store(prefs, Define::bgmVolume, bgmSlider);
    Store(prefs, Define::seVolume, seSlider);
    Store(prefs, Define::textBoxAlpha, textBoxSlider);
    prefs.SetInt(Define::skipReadOnly, skipReadOnly ? 1 : 0);
}

void SystemManager::ChangeAutoSpeed() {
    if (autoSpeedSlider != nullptr) {
        autoSpeed = autoSpeedSlider->Value();
    }
}

void SystemManager::ChangeTextSpeed() {
    if (textSpeedSlider != nullptr && storyManager != nullptr) {
        storyManager->rapidSpeed = textSpeedSlider->Value();
    }
}

void SystemManager::ChangeTextBoxAlpha() {
    if (textBoxSlider == nullptr) {
        return;
    }
    engine::Color tint = textBox != nullptr ? textBox->Tint() : engine::Color::White();
    tint.a = textBoxSlider->Value();
    TintAll({nameBox, textBox, panelTextBox}, tint);
}

void SystemManager::SetSkipReadOnly(bool readOnly) {
    skipReadOnly = readOnly;
    ShowSkipModeMarks();
    PlaySelect();
}

void SystemManager::ShowSkipModeMarks() {
    engine::ShowIfPresent(skipReadOnlyMark, skipReadOnly);
    engine::ShowIfPresent(skipAllMark, !skipReadOnly);
}

void SystemManager::StopSkipAtNewLine() {
    if (!isSkipMode || !skipReadOnly) {
        return;
    }
    GetServices().log.Info("未読の行でスキップ停止");
    heldSkipStopped = skippingWhileHeld;
    StopAutoAndSkip();
}

}  // namespace yonkai

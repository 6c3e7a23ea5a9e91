// The settings: applied at scene start, live while their sliders move or a
// choice is pressed, stored when the settings panel closes.
#include <string>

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

// Keeps the running values, the controls that show them and the preferences store in step.
// ApplyStoredSettings reads the store and sets the other two; the Change and Set handlers then
// update running values and marks but leave the store alone. StoreSettings writes everything back,
// taking numbers from the sliders and choices from the members. Widgets a scene lacks are skipped
// throughout.
void TintAll(std::initializer_list<engine::Panel*> boxes, engine::Color tint) {
    for (engine::Panel* box : boxes) {
        if (box != nullptr) {
            box->SetTint(tint);
        }
    }
}

// With no slider nothing is written, so a value stored earlier survives.
void Store(engine::PreferencesStore& prefs, std::string_view key, const engine::Slider* slider) {
    if (slider != nullptr) {
        prefs.SetFloat(key, slider->Value());
    }
}

// A stored step out of range (a damaged store, a build with fewer steps)
// reads as 0, with one line saying so.
int StoredStep(const engine::PreferencesStore& prefs, std::string_view key, int steps,
               engine::Log& log) {
    const int value = prefs.GetInt(key, 0);
    // With 2 steps, 0 and 1 pass, while -1 or 2 is logged and becomes 0.
    if (value >= 0 && value < steps) {
        return value;
    }
    log.Error("設定 " + std::string(key) + " の値 " + std::to_string(value) +
              " は範囲外です。0 として扱います");
    return 0;
}

void ShowMarks(const std::vector<engine::Widget*>& marks, std::size_t chosen) {
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (marks[i] != nullptr) {
            marks[i]->SetShown(i == chosen);
        }
    }
}

}  // namespace

void SystemManager::ApplyStoredSettings() {
    const engine::PreferencesStore& prefs = GetServices().prefs;
    engine::Log& log = GetServices().log;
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
    // Only 1 turns this on; other values read as off without the error line that StoredStep writes
    // for high contrast.
    skipReadOnly = prefs.GetInt(Define::skipReadOnly, 0) == 1;
    ShowSkipModeMarks();
    readingLook.textSize = StoredStep(prefs, Define::textSize, ReadingLook::kTextSizeSteps, log);
    readingLook.highContrast = StoredStep(prefs, Define::highContrast, 2, log) == 1;
    ShowReadingLook();
}

void SystemManager::StoreSettings() {
    engine::PreferencesStore& prefs = GetServices().prefs;
    Store(prefs, Define::autoSpeed, autoSpeedSlider);
    Store(prefs, Define::textSpeed, textSpeedSlider);
    Store(prefs, Define::bgmVolume, bgmSlider);
    Store(prefs, Define::seVolume, seSlider);
    Store(prefs, Define::textBoxAlpha, textBoxSlider);
    prefs.SetInt(Define::skipReadOnly, skipReadOnly ? 1 : 0);
    // Both choices come from members already checked on reading, so a damaged stored value is
    // replaced by the 0 it was read as.
    prefs.SetInt(Define::textSize, readingLook.textSize);
    prefs.SetInt(Define::highContrast, readingLook.highContrast ? 1 : 0);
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
    // Starts from the text box's present tint so that only alpha changes there; the other two
    // boxes take on its colour as well.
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
    // Copied before the stop, so it records whether the skip was a held one while that skip was
    // still running.
    heldSkipStopped = skippingWhileHeld;
    StopAutoAndSkip();
}

void SystemManager::ChangeTextSize(int step) {
    PlaySelect();
    // A step outside the range leaves the current look and its marks as they were.
    if (step < 0 || step >= ReadingLook::kTextSizeSteps) {
        GetServices().log.Error("文字の大きさ " + std::to_string(step) + " はありません");
        return;
    }
    readingLook.textSize = step;
    ShowReadingLook();
}

void SystemManager::ChangeHighContrast(bool on) {
    PlaySelect();
    readingLook.highContrast = on;
    ShowReadingLook();
}

void SystemManager::ShowReadingLook() {
    // The cast needs a step of 0 or more, which StoredStep and ChangeTextSize ensure. Step 2 shows
    // the mark at index 2 and hides the others.
    ShowMarks(textSizeMark, static_cast<std::size_t>(readingLook.textSize));
    // Index 0 marks high contrast off and index 1 marks it on; the copy gives ShowMarks the vector
    // it takes.
    ShowMarks({highContrastMark.begin(), highContrastMark.end()}, readingLook.highContrast ? 1 : 0);
    // May be unset, in which case only the marks change.
    if (showReadingLook) {
        showReadingLook(readingLook);
    }
}

}  // namespace yonkai

/*
 * Loads the effect clips and the stored volume on creation, then plays clips on request and
 * follows the slider. OnCreate must run before PlaySE or ChangeVolume, because it sets the audio
 * output both use. A slider change passes through ChangeVolume, which ends in PlaySE.
 */
#include "system/SEManager.h"

#include <string>

#include "platform/core/Services.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/widgets/Slider.h"
#include "story/Define.h"

namespace yonkai {

SEManager::SEManager(engine::Slider* volumeSlider) : slider(volumeSlider) {}

void SEManager::OnCreate() {
    engine::Services& services = GetServices();
    audio = &services.audio;
    sound = LoadClipTable<SE>(*audio, "Sound/SE/", services.log, {SE::None});
    const float volume = services.prefs.GetFloat(Define::seVolume, 1.0f);
    audio->SetEffectsVolume(volume);
    if (slider != nullptr) {
        // Showing the stored value is not a change by the player, so it
        // plays no preview.
        slider->SetValueSilently(volume);
        slider->SetOnValueChanged([this](float) { ChangeVolume(); });
    }
}

void SEManager::PlaySE(SE se) {
    GetServices().log.Info(std::string(NameOf(se)));
    // An effect with a null clip is still logged by name above.
    audio->PlayEffect(ClipOf(sound, se));
}

void SEManager::ChangeVolume() {
    if (slider == nullptr) {
        GetServices().log.Error("SEManager::ChangeVolume: 音量スライダーがありません");
        return;
    }
    // Set before the preview, which would otherwise start at the old level.
    audio->SetEffectsVolume(slider->Value());
    PlaySE(SE::Select);
}

}  // namespace yonkai

#include "system/BGMManager.h"

#include <string>

#include "platform/core/Services.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/widgets/Slider.h"
#include "story/Define.h"

namespace yonkai {

BGMManager::BGMManager(engine::Slider* volumeSlider) : slider(volumeSlider) {}

void BGMManager::OnCreate() {
    engine::Services& services = GetServices();
    audio = &services.audio;
    sound = LoadClipTable<BGM>(*audio, "Sound/BGM/", services.log, {BGM::None, BGM::NoBGM});
    const float volume = services.prefs.GetFloat(Define::bgmVolume, 1.0f);
    audio->SetMusicVolume(volume);
    if (slider != nullptr) {
        // Showing the stored value is not a change by the player.
        slider->SetValueSilently(volume);
        slider->SetOnValueChanged([this](float) { ChangeVolume(); });
    }
}

void BGMManager::PlayBGM(BGM bgm) {
    if (bgm == nowBGM) {
        return;
    }
    nowBGM = bgm;
    StartTask(ChangeBGM(bgm));
    if (bgm == BGM::NoBGM) {
        audio->StopMusic();
    } else {
        GetServices().log.Info(std::string(NameOf(bgm)));
    }
}

engine::FrameTask BGMManager::ChangeBGM(BGM bgm) {
    // The change is immediate, with no fade, so the task ends in its first
    // step and two requests in a row leave the later piece playing.
    audio->PlayMusic(ClipOf(sound, bgm));
    co_return;
}

void BGMManager::SetBGM(BGM bgm) {
    nowBGM = bgm;
    audio->PlayMusic(ClipOf(sound, bgm));
}

void BGMManager::ChangeVolume() {
    if (slider == nullptr) {
        GetServices().log.Error("BGMManager::ChangeVolume: 音量スライダーがありません");
        return;
    }
    audio->SetMusicVolume(slider->Value());
}

}  // namespace yonkai

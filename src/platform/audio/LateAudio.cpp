#include "platform/audio/LateAudio.h"

namespace engine {

void LateAudio::Arrive(std::unique_ptr<AudioOutput> opened) {
    opened->SetMusicVolume(silent.MusicVolume());
    opened->SetEffectsVolume(silent.EffectsVolume());
    if (auto music = silent.PlayingMusic()) {
        opened->PlayMusic(std::move(music));
        silent.StopMusic();
    }
    device = std::move(opened);
}

void LateAudio::PlayMusic(std::shared_ptr<const AudioClip> clip) {
    Current().PlayMusic(std::move(clip));
}

void LateAudio::StopMusic() {
    Current().StopMusic();
}

void LateAudio::SetMusicVolume(float volume) {
    Current().SetMusicVolume(volume);
}

float LateAudio::MusicVolume() const {
    return Current().MusicVolume();
}

std::shared_ptr<const AudioClip> LateAudio::PlayingMusic() const {
    return Current().PlayingMusic();
}

void LateAudio::PlayEffect(std::shared_ptr<const AudioClip> clip) {
    Current().PlayEffect(std::move(clip));
}

void LateAudio::SetEffectsVolume(float volume) {
    Current().SetEffectsVolume(volume);
}

float LateAudio::EffectsVolume() const {
    return Current().EffectsVolume();
}

std::shared_ptr<const AudioClip> LateAudio::Open(std::string_view name) {
    // The device's own loading tells a damaged file; before it arrives,
    // a clip is any audio resource that exists, as on a silent machine.
    return Current().Load(name);
}

}  // namespace engine

/*
 * Finds clips and remembers the music and volumes without touching a device; a null clip given to
 * PlayMusic clears the music, just as StopMusic does.
 */
#include "platform/audio/SilentAudio.h"

#include "platform/resources/Resources.h"

namespace engine {

std::shared_ptr<const AudioClip> SilentAudio::Open(std::string_view name) {
    // The same two endings as in MixerAudio::Open, so both outputs look for the same files.
    const auto file = resources.Find(name, {".ogg", ".wav"});
    if (!file) {
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::string(name), *file);
}

void SilentAudio::PlayMusic(std::shared_ptr<const AudioClip> clip) {
    music = std::move(clip);
}

void SilentAudio::StopMusic() {
    music.reset();
}

void SilentAudio::SetMusicVolume(float volume) {
    musicVolume = ClampVolume(volume);
}

void SilentAudio::PlayEffect(std::shared_ptr<const AudioClip>) {}

void SilentAudio::SetEffectsVolume(float volume) {
    effectsVolume = ClampVolume(volume);
}

}  // namespace engine

#pragma once

#include "platform/audio/AudioOutput.h"

namespace engine {

class Resources;

// The audio output of a machine with no sound device: every call succeeds
// and nothing is heard. It keeps the state a real output would (what music
// plays, both volumes), so the game behaves the same with or without sound.
// Without a device a file cannot be decoded, so every audio resource that
// exists gives a clip, damaged or not.
class SilentAudio : public AudioOutput {
public:
    explicit SilentAudio(const Resources& assets) : resources(assets) {}

    void PlayMusic(std::shared_ptr<const AudioClip> clip) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    float MusicVolume() const override { return musicVolume; }
    std::shared_ptr<const AudioClip> PlayingMusic() const override { return music; }

    void PlayEffect(std::shared_ptr<const AudioClip> clip) override;
    void SetEffectsVolume(float volume) override;
    float EffectsVolume() const override { return effectsVolume; }

protected:
    std::shared_ptr<const AudioClip> Open(std::string_view name) override;

private:
    const Resources& resources;
    std::shared_ptr<const AudioClip> music;
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
};

}  // namespace engine

#pragma once

#include <memory>

#include "platform/audio/SilentAudio.h"

namespace engine {

class Resources;

// The game's audio output while the sound device is still to be opened, and
// that device once it is. Opening it loads the mixer and its codecs and
// starts the sound server's connection, some tens of milliseconds that the
// first frame need not wait for. Until the device arrives this is a silent
// output (effects are not heard; the music asked for and both volumes are
// kept); on arrival the device takes that state over, so the music asked
// for starts then, at the volumes set.
class LateAudio final : public AudioOutput {
public:
    explicit LateAudio(const Resources& assets) : silent(assets) {}

    // The output from now on. Arrives once.
    void Arrive(std::unique_ptr<AudioOutput> opened);

    void PlayMusic(std::shared_ptr<const AudioClip> clip) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    float MusicVolume() const override;
    std::shared_ptr<const AudioClip> PlayingMusic() const override;

    void PlayEffect(std::shared_ptr<const AudioClip> clip) override;
    void SetEffectsVolume(float volume) override;
    float EffectsVolume() const override;

protected:
    std::shared_ptr<const AudioClip> Open(std::string_view name) override;

private:
    AudioOutput& Current() { return device != nullptr ? *device : silent; }
    const AudioOutput& Current() const {
        return device != nullptr ? *device : static_cast<const AudioOutput&>(silent);
    }

    SilentAudio silent;
    std::unique_ptr<AudioOutput> device;
};

}  // namespace engine

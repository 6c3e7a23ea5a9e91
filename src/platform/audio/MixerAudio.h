#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioOutput.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

class Log;
class Resources;
struct MixerLibrary;

// The audio output on the sound device, through SDL_mixer: music is streamed
// from its file, effects are decoded once on first play and kept until the
// output closes. Effects take the first free mixer channel; when all are
// busy more are opened, so overlapping effects never cut each other off.
// Only one can be open at a time (the mixer is one per process).
class MixerAudio final : public AudioOutput {
public:
    // Null when the device cannot be opened; `error` says why.
    static std::unique_ptr<MixerAudio> Create(const Resources& assets, Log& log,
                                              std::string& error);
    ~MixerAudio() override;

    void PlayMusic(std::shared_ptr<const AudioClip> clip) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    float MusicVolume() const override { return musicVolume; }
    std::shared_ptr<const AudioClip> PlayingMusic() const override;

    void PlayEffect(std::shared_ptr<const AudioClip> clip) override;
    void SetEffectsVolume(float volume) override;
    float EffectsVolume() const override { return effectsVolume; }

    // How many effects are sounding now.
    int EffectsSounding() const;

protected:
    std::shared_ptr<const AudioClip> Open(std::string_view name) override;

private:
    struct MusicDeleter {
        const MixerLibrary* mix;
        void operator()(_Mix_Music* music) const;
    };
    struct ChunkDeleter {
        const MixerLibrary* mix;
        void operator()(Mix_Chunk* chunk) const;
    };
    using MusicStream = std::unique_ptr<_Mix_Music, MusicDeleter>;
    using DecodedEffect = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    MixerAudio(const MixerLibrary& mixer, const Resources& assets, Log& log);
    MusicStream LoadMusic(const std::filesystem::path& file) const;
    // The decoded sound of an effect; null (logged once) when it cannot be.
    Mix_Chunk* Decoded(const AudioClip& clip);
    bool OpenMoreChannels();

    const MixerLibrary& mix;
    const Resources& resources;
    Log& log;
    MusicStream music;
    std::shared_ptr<const AudioClip> musicClip;
    std::map<std::filesystem::path, DecodedEffect> effects;
    int channels;
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
};

}  // namespace engine

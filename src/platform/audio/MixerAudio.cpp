/*
 * Plays sound through SDL_mixer. Create loads the library, starts SDL's audio, opens the device
 * and only then builds the object, whose destructor undoes those steps in reverse. Open checks a
 * file and describes it as a clip; PlayMusic opens that file again as a stream, while PlayEffect
 * takes the decoded sound from a cache and puts it on a free channel. The mixer works on raw
 * pointers to streams and sounds, so playback is halted before they are freed, and they are freed
 * before the device closes.
 */
#include "platform/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/MixerLibrary.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace engine {

namespace {

// True from a successful open until the end of the destructor. A Create that fails to open the
// device leaves it false, so another attempt may follow.
bool mixerOpen = false;

constexpr int kFrequency = 44100;
// Frames a buffer: 46 ms, soon enough for a click's sound. The mixer's
// thread wakes for every buffer, silent or not, so this halves what an idle
// game spends on sound against 1024.
constexpr int kChunkSize = 2048;
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;

// Maps 0..1 onto the mixer's 0..128, rounded to the nearest step: 0.5 gives 64 and 0.3 gives 38
// (from 38.4). Volumes are clamped before they come here, since the mixer takes a negative level
// as a question and changes nothing.
int MixerLevel(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

void MixerAudio::MusicDeleter::operator()(Mix_Music* stream) const {
    mix->FreeMusic(stream);
}

void MixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    mix->FreeChunk(chunk);
}

std::unique_ptr<MixerAudio> MixerAudio::Create(const Resources& assets, Log& log,
                                               std::string& error) {
    if (mixerOpen) {
        error = "the audio device is already open";
        return nullptr;
    }
    const MixerLibrary* mix = LoadMixer(error);
    if (mix == nullptr) {
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start audio: ") + SDL_GetError();
        return nullptr;
    }
    // Not fatal: WAV files can play without the Ogg decoder, so the device is opened anyway.
    if ((mix->Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        log.Error(std::string("Ogg Vorbis を再生できません: ") + Mix_GetError());
    }
    if (mix->OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        error = std::string("cannot open the audio device: ") + Mix_GetError();
        mix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mixerOpen = true;
    int frequency = 0;
    Uint16 format = 0;
    int outputChannels = 0;
    mix->QuerySpec(&frequency, &format, &outputChannels);
    log.Info(std::string("音声: ") + SDL_GetCurrentAudioDriver() + " " + std::to_string(frequency) +
             " Hz " + std::to_string(outputChannels) + "ch");
    return std::unique_ptr<MixerAudio>(new MixerAudio(*mix, assets, log));
}

MixerAudio::MixerAudio(const MixerLibrary& mixer, const Resources& assets, Log& outputLog)
    : mix(mixer),
      resources(assets),
      log(outputLog),
      music(nullptr, MusicDeleter{&mixer}),
      channels(mix.AllocateChannels(kFirstChannels)) {
    mix.Volume(-1, MixerLevel(effectsVolume));
    mix.VolumeMusic(MixerLevel(musicVolume));
}

MixerAudio::~MixerAudio() {
    mix.HaltChannel(-1);
    StopMusic();
    effects.clear();
    mix.CloseAudio();
    mix.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerOpen = false;
}

std::shared_ptr<const AudioClip> MixerAudio::Open(std::string_view name) {
    const auto file = resources.Find(name, {".ogg", ".wav"});
    if (!file) {
        return nullptr;
    }
    // Opening the file as a stream reads its headers, which is enough to
    // tell a sound from a damaged or foreign file without decoding it all.
    const MusicStream probe = LoadMusic(*file);
    if (probe == nullptr) {
        log.Error("音声ファイルを読めません: " + file->string() + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::string(name), *file);
}

void MixerAudio::PlayMusic(std::shared_ptr<const AudioClip> clip) {
    StopMusic();
    if (clip == nullptr) {
        return;
    }
    MusicStream next = LoadMusic(clip->File());
    // -1 loops the stream without end. On failure `next` frees what was loaded and the members
    // stay empty after StopMusic, so the music falls silent and the old piece doesn't go on.
    if (next == nullptr || mix.PlayMusic(next.get(), -1) != 0) {
        log.Error("BGM を再生できません: " + clip->Name() + " (" + Mix_GetError() + ")");
        return;
    }
    music = std::move(next);
    musicClip = std::move(clip);
}

MixerAudio::MusicStream MixerAudio::LoadMusic(const std::filesystem::path& file) const {
    return MusicStream(mix.LoadMUS(file.c_str()), MusicDeleter{&mix});
}

void MixerAudio::StopMusic() {
    mix.HaltMusic();
    music.reset();
    musicClip.reset();
}

void MixerAudio::SetMusicVolume(float volume) {
    musicVolume = ClampVolume(volume);
    mix.VolumeMusic(MixerLevel(musicVolume));
}

// Asks the mixer as well, because musicClip alone would stay set if the stream ended by itself.
std::shared_ptr<const AudioClip> MixerAudio::PlayingMusic() const {
    return mix.PlayingMusic() != 0 ? musicClip : nullptr;
}

Mix_Chunk* MixerAudio::Decoded(const AudioClip& clip) {
    auto it = effects.find(clip.File());
    if (it == effects.end()) {
        DecodedEffect chunk(mix.LoadWAV_RW(SDL_RWFromFile(clip.File().c_str(), "rb"), 1),
                            ChunkDeleter{&mix});
        if (chunk == nullptr) {
            log.Error("効果音を読めません: " + clip.File().string() + " (" + Mix_GetError() + ")");
        }
        // A failed decode is stored too, as null, so the next play neither reads the file nor logs
        // again. Entries stay until the destructor, so the returned pointer holds for as long as
        // its effect sounds.
        it = effects.emplace(clip.File(), std::move(chunk)).first;
    }
    return it->second.get();
}

void MixerAudio::PlayEffect(std::shared_ptr<const AudioClip> clip) {
    if (clip == nullptr) {
        return;
    }
    Mix_Chunk* chunk = Decoded(*clip);
    if (chunk == nullptr) {
        return;
    }
    int channel = mix.PlayChannelTimed(-1, chunk, 0, -1);
    // A negative channel means that nothing was started. The play is retried only while the
    // channels can grow, from 16 to 32, 64, 128 and at last 256, so the loop ends.
    while (channel < 0 && OpenMoreChannels()) {
        channel = mix.PlayChannelTimed(-1, chunk, 0, -1);
    }
    if (channel < 0) {
        log.Error("効果音を鳴らせません: " + clip->Name() + " (" + Mix_GetError() + ")");
    }
}

bool MixerAudio::OpenMoreChannels() {
    // While a channel is still free, the play failed for another reason and more channels wouldn't
    // help.
    if (channels >= kMostChannels || mix.Playing(-1) < channels) {
        return false;
    }
    channels = mix.AllocateChannels(std::min(channels * 2, kMostChannels));
    // New channels start at full volume.
    mix.Volume(-1, MixerLevel(effectsVolume));
    return true;
}

void MixerAudio::SetEffectsVolume(float volume) {
    effectsVolume = ClampVolume(volume);
    mix.Volume(-1, MixerLevel(effectsVolume));
}

int MixerAudio::EffectsSounding() const {
    return mix.Playing(-1);
}

}  // namespace engine

/*
 * Turns a failed MixerAudio::Create into a logged error and a SilentAudio, so callers get an
 * output either way and needn't check for null.
 */
#include "platform/audio/OpenAudio.h"

#include "platform/audio/MixerAudio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Log.h"

namespace engine {

std::unique_ptr<AudioOutput> OpenAudio(const Resources& assets, Log& log) {
    std::string error;
    if (auto mixer = MixerAudio::Create(assets, log, error)) {
        return mixer;
    }
    log.Error("音声デバイスを開けません。音なしで続けます: " + error);
    return std::make_unique<SilentAudio>(assets);
}

}  // namespace engine

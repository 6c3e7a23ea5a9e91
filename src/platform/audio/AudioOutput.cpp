#include "platform/audio/AudioOutput.h"

#include <algorithm>

namespace engine {

std::shared_ptr<const AudioClip> AudioOutput::Load(std::string_view name) {
    const auto it = clips.find(name);
    if (it != clips.end()) {
        if (auto alive = it->second.lock()) {
            return alive;
        }
    }
    auto clip = Open(name);
    if (clip != nullptr) {
        clips.insert_or_assign(std::string(name), clip);
    } else if (it != clips.end()) {
        clips.erase(it);
    }
    return clip;
}

float AudioOutput::ClampVolume(float volume) {
    // Written so that NaN fails the test and lands on silence.
    if (!(volume > 0.0f)) {
        return 0.0f;
    }
    return std::min(volume, 1.0f);
}

}  // namespace engine

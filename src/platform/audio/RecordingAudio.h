#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/audio/SilentAudio.h"

namespace engine {

// One call made on an audio output.
struct AudioEvent {
    enum class Kind { PlayMusic, StopMusic, SetMusicVolume, PlayEffect, SetEffectsVolume };

    Kind kind;
    // The clip's name; empty for a null clip, a stop and a volume change.
    std::string clip;
    // The volume of the source concerned just after the call, clamped: the
    // new volume for a change, the volume it plays at for a play.
    float volume = 1.0f;

    friend bool operator==(const AudioEvent&, const AudioEvent&) = default;
};

std::ostream& operator<<(std::ostream& out, const AudioEvent& event);

// A silent output that writes down every play, stop and volume change in
// order, for tests to read back. Clips load as they would on a real device
// (from the assets, absent ones null), but damaged files are not detected.
class RecordingAudio final : public SilentAudio {
public:
    using SilentAudio::SilentAudio;

    const std::vector<AudioEvent>& Events() const { return events; }
    void ClearEvents() { events.clear(); }

    void PlayMusic(std::shared_ptr<const AudioClip> clip) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(std::shared_ptr<const AudioClip> clip) override;
    void SetEffectsVolume(float volume) override;

private:
    std::vector<AudioEvent> events;
};

}  // namespace engine

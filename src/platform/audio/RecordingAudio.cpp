/*
 * Lets SilentAudio handle each call and appends an event that describes it. The volumes in the
 * events are read back from that base class, so they are the values it keeps and not the raw
 * arguments.
 */
#include "platform/audio/RecordingAudio.h"

#include <ostream>

namespace engine {

namespace {

std::string NameOf(const std::shared_ptr<const AudioClip>& clip) {
    return clip != nullptr ? clip->Name() : std::string();
}

const char* KindName(AudioEvent::Kind kind) {
    switch (kind) {
        case AudioEvent::Kind::PlayMusic:
            return "PlayMusic";
        case AudioEvent::Kind::StopMusic:
            return "StopMusic";
        case AudioEvent::Kind::SetMusicVolume:
            return "SetMusicVolume";
        case AudioEvent::Kind::PlayEffect:
            return "PlayEffect";
        case AudioEvent::Kind::SetEffectsVolume:
            return "SetEffectsVolume";
    }
    return "?";
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const AudioEvent& event) {
    return out << KindName(event.kind) << "(\"" << event.clip << "\", " << event.volume << ")";
}

void RecordingAudio::PlayMusic(std::shared_ptr<const AudioClip> clip) {
    // Taken before the move, which leaves `clip` null and would make the recorded name empty.
    std::string name = NameOf(clip);
    SilentAudio::PlayMusic(std::move(clip));
    events.push_back({AudioEvent::Kind::PlayMusic, std::move(name), MusicVolume()});
}

void RecordingAudio::StopMusic() {
    SilentAudio::StopMusic();
    events.push_back({AudioEvent::Kind::StopMusic, {}, MusicVolume()});
}

void RecordingAudio::SetMusicVolume(float volume) {
    // Has to come before the event: a volume of 1.5 is clamped to 1 here, and MusicVolume() then
    // gives that 1 to the record.
    SilentAudio::SetMusicVolume(volume);
    events.push_back({AudioEvent::Kind::SetMusicVolume, {}, MusicVolume()});
}

void RecordingAudio::PlayEffect(std::shared_ptr<const AudioClip> clip) {
    // Recorded first because the name must be read before `clip` is moved away.
    events.push_back({AudioEvent::Kind::PlayEffect, NameOf(clip), EffectsVolume()});
    SilentAudio::PlayEffect(std::move(clip));
}

void RecordingAudio::SetEffectsVolume(float volume) {
    SilentAudio::SetEffectsVolume(volume);
    events.push_back({AudioEvent::Kind::SetEffectsVolume, {}, EffectsVolume()});
}

}  // namespace engine

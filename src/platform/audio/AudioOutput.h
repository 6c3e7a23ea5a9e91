#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A sound the game can play: an audio resource by name and the file it was
// found in. Clips are plain descriptions; an output decodes what it plays
// and keeps the decoded sound itself, so a clip may outlive its output.
class AudioClip {
public:
    AudioClip(std::string resourceName, std::filesystem::path clipFile)
        : name(std::move(resourceName)), file(std::move(clipFile)) {}

    const std::string& Name() const { return name; }
    const std::filesystem::path& File() const { return file; }

private:
    std::string name;
    std::filesystem::path file;
};

// The game's sound: one music source that loops a single clip and one
// effects source that plays one-shot clips over each other, each with its
// own volume.
//
// Promises:
// - Load gives the clip of an audio resource (Ogg Vorbis or WAV) by name.
//   While anyone holds it, asking again gives the same clip. An absent
//   resource gives null without a log line; a file that is not a playable
//   sound gives null with one error line.
// - PlayMusic starts a clip from its beginning and loops it, in place of
//   whatever music was playing; a null clip (an empty table entry) leaves the
//   music silent. PlayingMusic names what the music source plays.
// - PlayEffect starts a clip once, mixed over every effect still sounding;
//   effects never cut each other off. A null clip plays nothing.
// - Volumes are clamped to 0..1 (anything that is not a number counts as 0)
//   and take effect at once: the effects volume applies to effects already
//   sounding as well as to later ones, as one source's volume would.
// - Main thread only.
class AudioOutput {
public:
    AudioOutput() = default;
    virtual ~AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    std::shared_ptr<const AudioClip> Load(std::string_view name);

    virtual void PlayMusic(std::shared_ptr<const AudioClip> clip) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual float MusicVolume() const = 0;
    // The clip the music source is playing, or null while it is silent.
    virtual std::shared_ptr<const AudioClip> PlayingMusic() const = 0;

    virtual void PlayEffect(std::shared_ptr<const AudioClip> clip) = 0;
    virtual void SetEffectsVolume(float volume) = 0;
    virtual float EffectsVolume() const = 0;

    static float ClampVolume(float volume);

protected:
    // Makes the clip of a resource; Load calls it when no clip of that name
    // is alive.
    virtual std::shared_ptr<const AudioClip> Open(std::string_view name) = 0;

private:
    std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> clips;
};

}  // namespace engine

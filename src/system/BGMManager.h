#pragma once

#include "platform/core/Component.h"
#include "system/BgmTrack.h"
#include "system/ClipTable.h"
#include "system/MusicPlayer.h"

namespace engine {
class Slider;
}  // namespace engine

namespace yonkai {

// Plays one background piece at a time on the music source, looping. The
// story names pieces line by line; a section load silences the music with
// SetBGM(None) so that the section's first piece starts from its beginning.
//
// The clip table is loaded when the component is created, so the music is
// ready before any scene-start call of the scene. A piece without an audio
// resource has an empty entry and plays as silence.
class BGMManager final : public engine::Component, public MusicPlayer {
public:
    using BGM = BgmTrack;

    // `volumeSlider` is the settings panel's music slider, or null when the
    // scene has none. It is set to the stored volume, and the component
    // takes over its value-changed handler, so its changes move the music
    // volume live; storing the value is the settings panel's job.
    explicit BGMManager(engine::Slider* volumeSlider = nullptr);

    void OnCreate() override;

    // Changes to `bgm` unless it is already the piece last requested; NoBGM
    // stops the music.
    void PlayBGM(BGM bgm);
    // Sets and plays `bgm` from its beginning, even when it is the current
    // piece; None silences the music.
    void SetBGM(BGM bgm) override;
    // The slider's value-changed handler.
    void ChangeVolume();

    BGM NowBGM() const { return nowBGM; }

private:
    engine::FrameTask ChangeBGM(BGM bgm);

    engine::AudioOutput* audio = nullptr;
    ClipTable<BGM> sound;
    BGM nowBGM = BGM::None;
    engine::Slider* slider;
};

}  // namespace yonkai

#pragma once

#include "platform/core/Component.h"
#include "system/ClipTable.h"
#include "system/SoundEffect.h"

namespace engine {
class Slider;
}  // namespace engine

namespace yonkai {

// Plays short sound effects on the effects source; effects overlap and
// never cut each other off, so two requested in one frame both sound.
//
// The clip table is loaded when the component is created rather than at
// scene start: the story player may ask for a line's effect in its own
// scene-start call, which can run before this component's. An effect
// without an audio resource has an empty entry and plays as silence.
class SEManager final : public engine::Component {
public:
    using SE = SoundEffect;

    // `volumeSlider` is the settings panel's effects slider, or null when
    // the scene has none. It is set to the stored volume, and the component
    // takes over its value-changed handler: each change moves the effects
    // volume and plays Select at the new level. Storing the value is the
    // settings panel's job.
    explicit SEManager(engine::Slider* volumeSlider = nullptr);

    void OnCreate() override;

    void PlaySE(SE se);
    // The slider's value-changed handler.
    void ChangeVolume();

private:
    engine::AudioOutput* audio = nullptr;
    ClipTable<SE> sound;
    engine::Slider* slider;
};

}  // namespace yonkai

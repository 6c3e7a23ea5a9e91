/*
 * Checks an audio output that is used before its device exists. Until Arrive hands over the
 * device, music and volumes are remembered and effects are dropped; afterwards calls go through to
 * the device. A RecordingAudio plays the device, and its event list shows what reached it.
 */
#include "platform/audio/LateAudio.h"

#include <gtest/gtest.h>

#include "platform/audio/RecordingAudio.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "support/SceneHarness.h"

namespace {

using Kind = engine::AudioEvent::Kind;

struct LateAudioTest : ::testing::Test, testing_support::FixtureResources {
    engine::LateAudio audio{fixtures};
    std::unique_ptr<engine::RecordingAudio> device =
        std::make_unique<engine::RecordingAudio>(fixtures);
    // The device is moved into the audio on arrival; this reference still reads its events after
    // that.
    engine::RecordingAudio& heard = *device;
};

TEST_F(LateAudioTest, TheDeviceTakesOverTheMusicAndVolumesAskedForBeforeIt) {
    const auto title = audio.Load("Sound/BGM/Title");
    ASSERT_NE(title, nullptr);
    audio.SetMusicVolume(0.25f);
    audio.SetEffectsVolume(0.5f);
    audio.PlayMusic(title);
    audio.PlayEffect(audio.Load("Sound/SE/Select"));  // before the device: not heard
    EXPECT_EQ(audio.PlayingMusic(), title);

    audio.Arrive(std::move(device));

    // The volumes come before the music, so the piece starts at 0.25 and not at full volume.
    const std::vector<engine::AudioEvent> handedOver{
        {Kind::SetMusicVolume, "", 0.25f},
        {Kind::SetEffectsVolume, "", 0.5f},
        {Kind::PlayMusic, "Sound/BGM/Title", 0.25f},
    };
    EXPECT_EQ(heard.Events(), handedOver);
    EXPECT_EQ(audio.PlayingMusic(), title);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(audio.EffectsVolume(), 0.5f);
}

TEST_F(LateAudioTest, SilenceBeforeTheDeviceStaysSilentAndLaterCallsReachIt) {
    audio.PlayMusic(audio.Load("Sound/BGM/Title"));
    audio.StopMusic();
    audio.Arrive(std::move(device));
    EXPECT_EQ(audio.PlayingMusic(), nullptr);

    // Clears what the arrival itself sent, leaving only the later calls to compare.
    heard.ClearEvents();
    const auto select = audio.Load("Sound/SE/Select");
    audio.PlayEffect(select);
    // A volume of 2 reaches the device as 1.
    audio.SetMusicVolume(2.0f);
    EXPECT_EQ(audio.Load("Sound/SE/NoSuchEffect"), nullptr);
    const std::vector<engine::AudioEvent> forwarded{
        {Kind::PlayEffect, "Sound/SE/Select", 1.0f},
        {Kind::SetMusicVolume, "", 1.0f},
    };
    EXPECT_EQ(heard.Events(), forwarded);
}

}  // namespace

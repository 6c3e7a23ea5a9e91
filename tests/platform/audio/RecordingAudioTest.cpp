/*
 * Drives one RecordingAudio through loads, volume changes, plays and stops, then compares its
 * event list and its current music with the expected ones. Every test gets a fresh fixture, so no
 * events carry over from another test.
 */
#include "platform/audio/RecordingAudio.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "support/SceneHarness.h"

namespace {

using Kind = engine::AudioEvent::Kind;

// Bases are built before members, so what FixtureResources sets up exists when audio is
// constructed and outlives it.
struct RecordingAudioTest : ::testing::Test, testing_support::FixtureResources {
    engine::RecordingAudio audio{fixtures};
};

TEST_F(RecordingAudioTest, RecordsEveryCallInOrderWithTheVolumeItTookEffectAt) {
    const auto title = audio.Load("Sound/BGM/Title");
    const auto select = audio.Load("Sound/SE/Select");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(select, nullptr);
    // A failed load returns null and leaves no event: the expected list starts with the volume
    // change.
    EXPECT_EQ(audio.Load("Sound/SE/NoSuchEffect"), nullptr);

    // The request for 2.0 is clamped to 1.0 before it is recorded, and the music events that
    // follow carry the clamped value.
    audio.SetMusicVolume(2.0f);
    audio.PlayMusic(title);
    audio.PlayMusic(title);
    // A null sound is still recorded, with the music volume in force.
    audio.PlayMusic(nullptr);
    audio.StopMusic();
    audio.SetEffectsVolume(0.5f);
    audio.PlayEffect(select);
    audio.PlayEffect(select);
    audio.PlayEffect(nullptr);

    const std::vector<engine::AudioEvent> expected{
        {Kind::SetMusicVolume, "", 1.0f},
        {Kind::PlayMusic, "Sound/BGM/Title", 1.0f},
        {Kind::PlayMusic, "Sound/BGM/Title", 1.0f},
        {Kind::PlayMusic, "", 1.0f},
        {Kind::StopMusic, "", 1.0f},
        {Kind::SetEffectsVolume, "", 0.5f},
        {Kind::PlayEffect, "Sound/SE/Select", 0.5f},
        {Kind::PlayEffect, "Sound/SE/Select", 0.5f},
        {Kind::PlayEffect, "", 0.5f},
    };
    EXPECT_EQ(audio.Events(), expected);
    audio.ClearEvents();
    EXPECT_TRUE(audio.Events().empty());
}

TEST_F(RecordingAudioTest, KnowsWhatMusicPlaysAsARealOutputWould) {
    const auto title = audio.Load("Sound/BGM/Title");
    audio.PlayMusic(title);
    EXPECT_EQ(audio.PlayingMusic(), title);
    audio.PlayMusic(nullptr);
    EXPECT_EQ(audio.PlayingMusic(), nullptr);
    audio.PlayMusic(title);
    audio.StopMusic();
    EXPECT_EQ(audio.PlayingMusic(), nullptr);
}

}  // namespace

/*
 * Runs the real SDL mixer on SDL's dummy driver, which needs no sound hardware, and compares what
 * the output reports with the mixer's own state. Only one mixer output can be open at a time, so a
 * test that needs other resources closes the fixture's output before it creates its own. Playback
 * runs in real time, so tests about the end of a clip have to wait. The last two tests cover the
 * choice between the mixer and silent output.
 */
#include "platform/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>

#include "platform/audio/MixerLibrary.h"
#include "platform/audio/OpenAudio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "support/SceneHarness.h"
#include "support/TempDir.h"

namespace {

using engine::AudioOutput;
using engine::MixerAudio;

// A mono 8-bit 8 kHz WAV file of `samples` samples of a square wave.
std::string TinyWav(int samples) {
    // Writes the low byte first whatever the byte order of the machine, as WAV files require.
    auto le32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    auto le16 = [](std::uint16_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
    };
    std::string data;
    for (int i = 0; i < samples; ++i) {
        // Eight samples below the middle value 0x80 alternate with eight above it, a period of 16
        // samples or 500 Hz at 8 kHz.
        data.push_back(static_cast<char>((i / 8) % 2 == 0 ? 0x60 : 0xA0));
    }
    // The size field counts everything after itself: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's header make 36, plus the samples. For 800 samples it holds 836.
    return "RIFF" + le32(36 + static_cast<std::uint32_t>(data.size())) + "WAVE" + "fmt " +
           le32(16) + le16(1) + le16(1) + le32(8000) + le32(8000) + le16(1) + le16(8) + "data" +
           le32(static_cast<std::uint32_t>(data.size())) + data;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement and can be read at once.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The mixer the output plays through, to read its state back.
const engine::MixerLibrary& Mixer() {
    std::string error;
    const engine::MixerLibrary* mixer = engine::LoadMixer(error);
    EXPECT_NE(mixer, nullptr) << error;
    return *mixer;
}

// Waits for the mixer thread, at most `seconds`; whether `condition` came true.
bool WaitFor(const std::function<bool()>& condition, double seconds) {
    for (int waited = 0; waited < seconds * 1000; waited += 10) {
        if (condition()) {
            return true;
        }
        SDL_Delay(10);
    }
    // Checks once more after the last pause, so a condition that came true during it still counts.
    return condition();
}

struct MixerAudioTest : ::testing::Test, testing_support::FixtureResources {
    std::vector<std::string> errors;
    std::unique_ptr<MixerAudio> audio;

    void SetUp() override {
        // Always the driver that opens without hardware and plays nothing.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // Subscribed before the output is created, so errors from opening it are collected as
        // well. Other levels are left out.
        log.Subscribe([this](const engine::LogLine& line) {
            if (line.level == engine::LogLevel::Error) {
                errors.push_back(line.message);
            }
        });
        std::string error;
        audio = MixerAudio::Create(fixtures, log, error);
        ASSERT_NE(audio, nullptr) << error;
    }
    void TearDown() override {
        // The output is closed while the driver it was opened with is still the chosen one.
        audio.reset();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
};

TEST_F(MixerAudioTest, LoadsOggAndWavByNameSharingEachClipWhileItIsHeld) {
    const auto title = audio->Load("Sound/BGM/Title");
    const auto select = audio->Load("Sound/SE/Select");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(title->Name(), "Sound/BGM/Title");
    EXPECT_EQ(title->File().extension(), ".ogg");
    EXPECT_EQ(select->File().extension(), ".wav");
    // The same clip comes back, not a second copy, because `title` still holds it.
    EXPECT_EQ(audio->Load("Sound/BGM/Title"), title);
    EXPECT_EQ(audio->Load("Sound/SE/NoSuchEffect"), nullptr);
    EXPECT_TRUE(errors.empty()) << "an absent clip is not an error";
}

TEST_F(MixerAudioTest, AFileThatIsNoSoundGivesNullWithOneErrorLineNamingIt) {
    testing_support::TempDir assets;
    const std::string wav = ReadAll(testing_support::FixtureAssets() / "Sound/SE/Select.wav");
    const std::string ogg = ReadAll(testing_support::FixtureAssets() / "Sound/BGM/Title.ogg");
    // The cuts below keep 20 and 60 bytes, so they only damage files that are longer than that.
    ASSERT_GT(wav.size(), 100u);
    ASSERT_GT(ogg.size(), 100u);
    const struct {
        const char* name;
        std::string bytes;
    } damaged[] = {
        {"Empty.wav", ""},
        {"Text.ogg", "this is not a sound at all\n"},
        {"HeaderCut.wav", wav.substr(0, 20)},
        {"OggHeaderCut.ogg", ogg.substr(0, 60)},
    };
    for (const auto& file : damaged) {
        WriteAll(assets / ("Sound/" + std::string(file.name)), file.bytes);
    }
    engine::Resources resources(assets.Path(), log);
    std::string error;
    // The old output has to go first. Assigning alone would call Create while it is still open,
    // and Create would then fail.
    audio.reset();
    audio = MixerAudio::Create(resources, log, error);
    ASSERT_NE(audio, nullptr) << error;

    for (const auto& file : damaged) {
        // Clips are loaded without their extension, while the error has to name the file with it.
        const std::string stem = std::filesystem::path(file.name).stem().string();
        errors.clear();
        EXPECT_EQ(audio->Load("Sound/" + stem), nullptr) << file.name;
        ASSERT_EQ(errors.size(), 1u) << file.name;
        EXPECT_NE(errors[0].find(file.name), std::string::npos) << errors[0];
    }
}

TEST_F(MixerAudioTest, MusicLoopsItsClipUntilStoppedReplacedOrSilenced) {
    testing_support::TempDir assets;
    WriteAll(assets / "Sound/Short.wav", TinyWav(800));  // 0.1 s
    engine::Resources resources(assets.Path(), log);
    std::string error;
    audio.reset();
    audio = MixerAudio::Create(resources, log, error);
    ASSERT_NE(audio, nullptr) << error;
    const auto shortClip = audio->Load("Sound/Short");
    ASSERT_NE(shortClip, nullptr);

    audio->PlayMusic(shortClip);
    audio->PlayEffect(shortClip);
    // The effect, as long as the music, plays once: when it has ended, music
    // that did not loop would have ended too.
    ASSERT_TRUE(WaitFor([&] { return audio->EffectsSounding() == 0; }, 10.0));
    SDL_Delay(50);
    EXPECT_EQ(audio->PlayingMusic(), shortClip);
    // The mixer is asked as well, since the output could still remember a clip that has stopped
    // sounding.
    EXPECT_EQ(Mixer().PlayingMusic(), 1);

    audio->PlayMusic(nullptr);
    EXPECT_EQ(audio->PlayingMusic(), nullptr) << "an empty entry silences the music";
    EXPECT_EQ(Mixer().PlayingMusic(), 0);
    audio->PlayMusic(shortClip);
    audio->StopMusic();
    EXPECT_EQ(audio->PlayingMusic(), nullptr);
    EXPECT_EQ(Mixer().PlayingMusic(), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MixerAudioTest, AnotherPieceReplacesTheMusicAndAVanishedFileLeavesItSilent) {
    const auto title = audio->Load("Sound/BGM/Title");
    const auto select = audio->Load("Sound/SE/Select");
    audio->PlayMusic(title);
    EXPECT_EQ(audio->PlayingMusic(), title);
    audio->PlayMusic(select);
    EXPECT_EQ(audio->PlayingMusic(), select);

    testing_support::TempDir assets;
    WriteAll(assets / "Sound/Gone.wav", TinyWav(800));
    engine::Resources resources(assets.Path(), log);
    // A silent output supplies the clip without opening a second device. The file is removed after
    // that, so the failure comes when the music is started and not when the clip is loaded.
    engine::SilentAudio other(resources);
    const auto gone = other.Load("Sound/Gone");
    std::filesystem::remove(assets / "Sound/Gone.wav");
    audio->PlayMusic(gone);
    // The piece that was playing does not go on when its replacement fails.
    EXPECT_EQ(audio->PlayingMusic(), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(MixerAudioTest, EffectsOverlapBeyondTheFirstChannelsAndAllFollowTheEffectsVolume) {
    const auto select = audio->Load("Sound/SE/Select");  // 1 s
    ASSERT_NE(select, nullptr);
    audio->SetEffectsVolume(0.25f);
    // SDL_mixer starts with 8 channels, so 40 effects at once need more to be added. The clip
    // lasts a second, long enough for all of them to be sounding when they are counted.
    constexpr int kOverlapping = 40;
    for (int i = 0; i < kOverlapping; ++i) {
        audio->PlayEffect(select);
    }
    // A null effect takes no channel, so the count stays at 40.
    audio->PlayEffect(nullptr);
    EXPECT_EQ(audio->EffectsSounding(), kOverlapping);
    for (int channel = 0; channel < kOverlapping; ++channel) {
        // A level of -1 only asks for the volume. The mixer's full level is 128, so 0.25 becomes
        // 32, and 0.5 below becomes 64.
        EXPECT_EQ(Mixer().Volume(channel, -1), 32) << "channel " << channel;
    }
    audio->SetEffectsVolume(0.5f);
    for (int channel = 0; channel < kOverlapping; ++channel) {
        ASSERT_EQ(Mixer().Playing(channel), 1) << "a volume change stops nothing";
        EXPECT_EQ(Mixer().Volume(channel, -1), 64) << "channel " << channel;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(MixerAudioTest, VolumesAreClampedAndReachTheMixer) {
    // Volumes are held between 0 and 1 and scaled to the mixer's 128. NaN compares false with both
    // bounds, so a plain clamp would let it through; here it counts as 0, while infinity becomes
    // 1.
    const struct {
        float requested;
        float stored;
        int mixerLevel;
    } cases[] = {
        {0.5f, 0.5f, 64},
        {-0.5f, 0.0f, 0},
        {2.0f, 1.0f, MIX_MAX_VOLUME},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0},
        {std::numeric_limits<float>::infinity(), 1.0f, MIX_MAX_VOLUME},
        {0.0f, 0.0f, 0},
    };
    const auto title = audio->Load("Sound/BGM/Title");
    audio->PlayMusic(title);
    for (const auto& c : cases) {
        audio->SetMusicVolume(c.requested);
        audio->SetEffectsVolume(c.requested);
        EXPECT_EQ(audio->MusicVolume(), c.stored) << c.requested;
        EXPECT_EQ(audio->EffectsVolume(), c.stored) << c.requested;
        EXPECT_EQ(Mixer().VolumeMusic(-1), c.mixerLevel) << c.requested;
        // No effect has been played, so this shows that the volume is set on idle channels too.
        EXPECT_EQ(Mixer().Volume(0, -1), c.mixerLevel) << c.requested;
    }
    audio->SetMusicVolume(0.75f);
    audio->PlayMusic(audio->Load("Sound/SE/Select"));
    // 0.75 of 128 is 96. The clip comes from the effects folder, but music can play it as well.
    EXPECT_EQ(Mixer().VolumeMusic(-1), 96) << "a new piece keeps the music volume";
}

TEST_F(MixerAudioTest, OnlyOneDeviceOpensAtATime) {
    std::string error;
    // The fixture's output is still open, so this attempt gives null and a reason. Once that
    // output is closed, the same call succeeds.
    EXPECT_EQ(MixerAudio::Create(fixtures, log, error), nullptr);
    EXPECT_FALSE(error.empty());
    audio.reset();
    audio = MixerAudio::Create(fixtures, log, error);
    EXPECT_NE(audio, nullptr) << error;
}

TEST(OpenAudio, WithNoDeviceTheGameRunsSilentAfterOneErrorLine) {
    // No driver has this name, so opening the device fails and OpenAudio has to fall back.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    engine::Log log;
    int errors = 0;
    log.Subscribe(
        [&](const engine::LogLine& line) { errors += line.level == engine::LogLevel::Error; });
    engine::Resources fixtures(testing_support::FixtureAssets(), log);
    const auto audio = engine::OpenAudio(fixtures, log);
    // Reset before the first ASSERT, because a failed one leaves the test and would keep the
    // driver forced for the tests after it.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);

    ASSERT_NE(audio, nullptr);
    EXPECT_NE(dynamic_cast<engine::SilentAudio*>(audio.get()), nullptr);
    EXPECT_EQ(errors, 1);
    const auto title = audio->Load("Sound/BGM/Title");
    ASSERT_NE(title, nullptr);
    audio->PlayMusic(title);
    audio->PlayEffect(audio->Load("Sound/SE/Select"));
    // The silent output limits volumes as the mixer does, so 3 is stored as 1.
    audio->SetMusicVolume(3.0f);
    EXPECT_EQ(audio->PlayingMusic(), title);
    EXPECT_EQ(audio->MusicVolume(), 1.0f);
    // Using the silent output adds no errors to the one from opening.
    EXPECT_EQ(errors, 1);
}

TEST(OpenAudio, OpensTheMixerWhenThereIsADevice) {
    // The dummy driver counts as a device, so the mixer is chosen over the silent output.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    engine::Log log;
    engine::Resources fixtures(testing_support::FixtureAssets(), log);
    const auto audio = engine::OpenAudio(fixtures, log);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    EXPECT_NE(dynamic_cast<MixerAudio*>(audio.get()), nullptr);
}

}  // namespace

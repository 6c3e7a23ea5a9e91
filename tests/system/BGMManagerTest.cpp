/*
 * Checks background music by the traces it leaves: recorded audio events, the clip now playing and
 * the log. The fixture starts in a scene that does nothing, and Open enters one that owns a
 * BGMManager, on which a test then calls PlayBGM, SetBGM or ChangeVolume, or moves the slider.
 * Entering a scene already records a volume event, so tests that compare the event list exactly
 * clear it first. A stored volume has to be written before the scene is created, because it is
 * read at that point.
 */
#include "system/BGMManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/widgets/Slider.h"
#include "story/Define.h"
#include "support/SceneHarness.h"

namespace {

using engine::AudioEvent;
using Kind = engine::AudioEvent::Kind;
using testing_support::SceneHarness;
using yonkai::BGMManager;
using BGM = yonkai::BGMManager::BGM;

constexpr const char* kTitle = "Sound/BGM/Title";
constexpr const char* kTirel = "Sound/BGM/TirelTheme";

// Asks for a piece in its own scene start, which runs before the player's.
class EarlyListener final : public engine::Component {
public:
    // The assertions here are about lookup as well as timing: the manager must already be findable
    // as a component, and its clips loaded, although its own scene start has not run yet.
    void OnSceneStart() override {
        auto* music = GetScene().FindComponent<BGMManager>();
        ASSERT_NE(music, nullptr);
        music->PlayBGM(BGM::Title);
    }
};

engine::SceneRegistry Scenes() {
    engine::SceneRegistry registry;
    // Where every test begins, so that it can fill the store first.
    registry.Register("Empty", [](engine::Scene&) {});
    // The slider is added before the manager because its address is passed to the manager's
    // constructor.
    registry.Register("Sound", [](engine::Scene& scene) {
        auto& slider = scene.Root().Add<engine::Slider>("bgmSlider");
        slider.SetRect(engine::Anchor::TopLeft, 100, 100, 800, 60);
        scene.AddComponent<BGMManager>(&slider);
    });
    registry.Register("NoSlider", [](engine::Scene& scene) { scene.AddComponent<BGMManager>(); });
    // The order of these two lines is the test: the listener goes in first, so its scene start
    // comes before the manager's. Swapped, the case would pass without proving anything.
    registry.Register("EarlyListener", [](engine::Scene& scene) {
        scene.AddComponent<EarlyListener>();
        scene.AddComponent<BGMManager>();
    });
    return registry;
}

struct BGMManagerTest : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so stored values, log lines and audio events
    // do not carry over from one test to the next.
    SceneHarness harness{Scenes(), "Empty"};

    BGMManager& Open(std::string_view sceneName = "Sound") {
        return harness.Enter<BGMManager>(sceneName);
    }
    const std::vector<AudioEvent>& Events() { return harness.Audio().Events(); }
    // Turns "no clip" into an empty string, so that tests can compare names without a null check.
    std::string Playing() {
        const auto clip = harness.Audio().PlayingMusic();
        return clip != nullptr ? clip->Name() : std::string();
    }
};

TEST_F(BGMManagerTest, RequestingTheCurrentPieceKeepsItPlayingWithoutARestart) {
    BGMManager& music = Open();
    harness.Audio().ClearEvents();

    // Three requests, two of them in the same frame and one after two more frames, must leave a
    // single PlayMusic event. A restart would show up as a second one.
    music.PlayBGM(BGM::Title);
    music.PlayBGM(BGM::Title);
    harness.RunFrames(2);
    music.PlayBGM(BGM::Title);

    const std::vector<AudioEvent> expected{{Kind::PlayMusic, kTitle, 1.0f}};
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(Playing(), kTitle);
    EXPECT_EQ(music.NowBGM(), BGM::Title);
}

TEST_F(BGMManagerTest, EachChangeLogsThePieceNameAndTheLaterOfTwoRequestsPlays) {
    BGMManager& music = Open();
    music.PlayBGM(BGM::Title);
    music.PlayBGM(BGM::TirelTheme);

    EXPECT_EQ(Playing(), kTirel);
    // No frame runs between the two requests, so both names must carry the same frame number. The
    // change is logged at the request and not put off to a later tick.
    EXPECT_EQ(harness.FrameOf("Title"), harness.FrameOf("TirelTheme"));
    std::vector<std::string> names;
    for (const auto& line : harness.Lines()) {
        if (line.message == "Title" || line.message == "TirelTheme") {
            names.push_back(line.message);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Title", "TirelTheme"}));
}

TEST_F(BGMManagerTest, SetBGMPlaysFromTheStartEvenWhenThePieceIsCurrent) {
    BGMManager& music = Open();
    music.PlayBGM(BGM::Title);
    harness.Audio().ClearEvents();

    // Unlike PlayBGM, SetBGM does not compare with the current piece, so a PlayMusic event is
    // expected although Title is already playing.
    music.SetBGM(BGM::Title);

    const std::vector<AudioEvent> expected{{Kind::PlayMusic, kTitle, 1.0f}};
    EXPECT_EQ(Events(), expected);
}

TEST_F(BGMManagerTest, ASectionLoadSilencesAndTheSamePieceThenStartsAgain) {
    BGMManager& music = Open();
    // The call goes through the MusicPlayer base, the view a loader has, so the test also covers
    // SetBGM being reachable there.
    yonkai::MusicPlayer& loaderView = music;
    music.PlayBGM(BGM::Title);
    harness.Audio().ClearEvents();

    // None is recorded as playing an empty clip, not as a StopMusic event. It also replaces the
    // current piece, which is why the PlayBGM below counts as a change and starts Title again.
    loaderView.SetBGM(BGM::None);
    EXPECT_EQ(Playing(), "");
    EXPECT_EQ(music.NowBGM(), BGM::None);
    music.PlayBGM(BGM::Title);

    const std::vector<AudioEvent> expected{{Kind::PlayMusic, "", 1.0f},
                                           {Kind::PlayMusic, kTitle, 1.0f}};
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(Playing(), kTitle);
}

TEST_F(BGMManagerTest, NoBGMStopsAtOnceUnloggedAndAgainDoesNothingUntilAnotherPiece) {
    BGMManager& music = Open();
    music.PlayBGM(BGM::Title);
    harness.Audio().ClearEvents();

    music.PlayBGM(BGM::NoBGM);
    EXPECT_EQ(Playing(), "");
    ASSERT_FALSE(Events().empty());
    // Only the last event is checked, so other events may come before the stop as long as the stop
    // is final.
    EXPECT_EQ(Events().back().kind, Kind::StopMusic);
    EXPECT_FALSE(harness.Logged("NoBGM"));

    harness.Audio().ClearEvents();
    music.PlayBGM(BGM::NoBGM);
    EXPECT_TRUE(Events().empty());

    music.PlayBGM(BGM::Title);
    EXPECT_EQ(Playing(), kTitle);
}

TEST_F(BGMManagerTest, APieceWithoutAClipIsSilentAndNoError) {
    BGMManager& music = Open();
    music.PlayBGM(BGM::Title);

    // Memo has no clip, yet it becomes the current piece and is logged like any other. The music
    // that was playing must end instead of running on under the new name.
    music.PlayBGM(BGM::Memo);

    EXPECT_EQ(Playing(), "");
    EXPECT_EQ(music.NowBGM(), BGM::Memo);
    EXPECT_TRUE(harness.Logged("Memo"));
    EXPECT_EQ(harness.ErrorCount(), 0u);
}

TEST_F(BGMManagerTest, TheTableLoadNamesThePiecesWithoutAClipButNotTheSilentMarkers) {
    Open();
    // The message is matched in full, so adding a clip for one of these pieces, or reordering the
    // table, means changing this text. NoBGM and None are left out because they are silent on
    // purpose.
    EXPECT_TRUE(harness.Logged(
        "Sound/BGM/ に音声がありません (無音): MaeloTheme, QuennaTheme, DorvikTheme, "
        "OmbrineTheme, GorimTheme, HalvekTheme, BastelTheme, Expedition, Memo, LifeSaved, "
        "Ginen, NeverLookBack"));
}

TEST_F(BGMManagerTest, TheStoredVolumeIsAppliedAtCreationAndShownOnTheSlider) {
    const struct {
        const char* name;
        std::optional<float> stored;
        float applied;
    } cases[] = {
        {"first launch", std::nullopt, 1.0f},
        {"stored", 0.25f, 0.25f},
        {"damaged, above the range", 3.0f, 1.0f},
    };
    for (const auto& c : cases) {
        // Each case gets its own harness, so a value stored by one case cannot reach the next.
        SceneHarness fresh{Scenes(), "Empty"};
        if (c.stored) {
            fresh.Prefs().SetFloat(yonkai::Define::bgmVolume, *c.stored);
        }
        fresh.Audio().ClearEvents();
        fresh.Loop().LoadScene("Sound");
        fresh.RunFrames(1);

        // One event in the whole list means the volume is set once. A stored 3.0 is brought down
        // to 1.0, 0.25 passes unchanged, and a missing value counts as 1.0.
        const std::vector<AudioEvent> expected{{Kind::SetMusicVolume, "", c.applied}};
        EXPECT_EQ(fresh.Audio().Events(), expected) << c.name;
        auto* slider = dynamic_cast<engine::Slider*>(fresh.Find("bgmSlider"));
        ASSERT_NE(slider, nullptr);
        EXPECT_FLOAT_EQ(slider->Value(), c.applied) << c.name;
    }
}

TEST_F(BGMManagerTest, TheSliderMovesTheVolumeLiveAndLeavesTheStoredValue) {
    harness.Prefs().SetFloat(yonkai::Define::bgmVolume, 0.8f);
    Open();
    harness.Audio().ClearEvents();
    auto* slider = dynamic_cast<engine::Slider*>(harness.Find("bgmSlider"));
    ASSERT_NE(slider, nullptr);

    // The slider starts at x 100 and is 800 wide, so x 300 is a quarter of the way along, well
    // below the stored 0.8. The checks compare with the slider's own value and so do not depend on
    // its exact rounding.
    harness.Click({300, 130});
    harness.RunFrames(1);

    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].kind, Kind::SetMusicVolume);
    EXPECT_FLOAT_EQ(Events()[0].volume, slider->Value());
    EXPECT_LT(slider->Value(), 0.8f);
    // Storing belongs to closing the settings panel.
    EXPECT_FLOAT_EQ(harness.Prefs().GetFloat(yonkai::Define::bgmVolume), 0.8f);
}

TEST_F(BGMManagerTest, ChangeVolumeWithoutASliderLogsOneErrorAndChangesNothing) {
    BGMManager& music = Open("NoSlider");
    harness.Audio().ClearEvents();

    // With no slider there is no value to read: the call must report that once and leave the
    // volume alone, not fall back to some default.
    music.ChangeVolume();

    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(harness.ErrorCount(), 1u);
}

TEST_F(BGMManagerTest, ThePiecesAreReadyForEveryComponentsSceneStart) {
    Open("EarlyListener");
    EXPECT_EQ(Playing(), kTitle);
}

}  // namespace

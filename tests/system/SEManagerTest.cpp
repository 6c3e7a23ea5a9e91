/*
 * Checks sound effects by the recorded audio events and by the log, in which each effect appears
 * under its name. Tests enter a scene that owns an SEManager, then call PlaySE, move the volume
 * slider or let helper components play effects from their own scene start or tick. Setting up the
 * manager records a volume event, so tests that compare the full event list clear it before
 * acting, and Effects narrows the list to the effects played.
 */
#include "system/SEManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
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
using yonkai::SEManager;
using SE = yonkai::SEManager::SE;

constexpr const char* kSelect = "Sound/SE/Select";
constexpr const char* kKnock = "Sound/SE/Knock";

// Plays an effect in its own scene start, which runs before the player's, as
// the story player does for its first line.
class EarlyCaller final : public engine::Component {
public:
    // Knock must sound even though the manager's own scene start has not run, so its clips have to
    // be loaded before any scene start.
    void OnSceneStart() override {
        auto* effects = GetScene().FindComponent<SEManager>();
        ASSERT_NE(effects, nullptr);
        effects->PlaySE(SE::Knock);
    }
};

// Plays two effects in one tick, once.
class TwoEffectsInOneTick final : public engine::Component {
public:
    void Tick(float) override {
        if (done) {
            return;
        }
        // Set before the effects are played, so later ticks return early and the test finds
        // exactly one pair however many frames it runs.
        done = true;
        auto* effects = GetScene().FindComponent<SEManager>();
        ASSERT_NE(effects, nullptr);
        effects->PlaySE(SE::Knock);
        effects->PlaySE(SE::Select);
    }

private:
    bool done = false;
};

engine::SceneRegistry Scenes() {
    engine::SceneRegistry registry;
    // Where every test begins, so that it can fill the store first.
    registry.Register("Empty", [](engine::Scene&) {});
    // The rectangle matters to the test that clicks at a fixed point: x runs from 100 to 900 and y
    // from 100 to 160.
    registry.Register("Sound", [](engine::Scene& scene) {
        auto& slider = scene.Root().Add<engine::Slider>("seSlider");
        slider.SetRect(engine::Anchor::TopLeft, 100, 100, 800, 60);
        scene.AddComponent<SEManager>(&slider);
    });
    registry.Register("NoSlider", [](engine::Scene& scene) { scene.AddComponent<SEManager>(); });
    // The caller is added before the manager to make its scene start come first; the test depends
    // on this order.
    registry.Register("EarlyCaller", [](engine::Scene& scene) {
        scene.AddComponent<EarlyCaller>();
        scene.AddComponent<SEManager>();
    });
    registry.Register("TwoEffects", [](engine::Scene& scene) {
        scene.AddComponent<SEManager>();
        scene.AddComponent<TwoEffectsInOneTick>();
    });
    return registry;
}

struct SEManagerTest : ::testing::Test {
    SceneHarness harness{Scenes(), "Empty"};

    SEManager& Open(std::string_view sceneName = "Sound") {
        return harness.Enter<SEManager>(sceneName);
    }
    const std::vector<AudioEvent>& Events() { return harness.Audio().Events(); }
    // Copies just the PlayEffect events, in the order they were recorded, so that the volume event
    // from scene creation does not disturb a comparison.
    std::vector<AudioEvent> Effects() {
        std::vector<AudioEvent> played;
        for (const auto& event : Events()) {
            if (event.kind == Kind::PlayEffect) {
                played.push_back(event);
            }
        }
        return played;
    }
};

TEST_F(SEManagerTest, EveryEffectOfAFramePlaysAndIsLoggedByName) {
    harness.Loop().LoadScene("TwoEffects");
    // The component does its work from Tick, so frames have to run; entering the scene alone would
    // play nothing.
    harness.RunFrames(2);

    // Both effects must survive: a player that kept one request per frame would lose Knock here.
    const std::vector<AudioEvent> expected{{Kind::PlayEffect, kKnock, 1.0f},
                                           {Kind::PlayEffect, kSelect, 1.0f}};
    EXPECT_EQ(Effects(), expected);
    std::vector<std::pair<std::uint64_t, std::string>> named;
    for (const auto& line : harness.Lines()) {
        if (line.message == "Knock" || line.message == "Select") {
            named.emplace_back(line.frame, line.message);
        }
    }
    // Stops the test when the count is wrong, because the lines below index both entries.
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[0].second, "Knock");
    EXPECT_EQ(named[1].second, "Select");
    // Equal frame numbers show that the two effects were logged in the tick that played them, not
    // spread over later frames.
    EXPECT_EQ(named[0].first, named[1].first);
}

TEST_F(SEManagerTest, TheSameEffectTwiceSoundsTwice) {
    SEManager& effects = Open();
    harness.Audio().ClearEvents();

    effects.PlaySE(SE::Select);
    effects.PlaySE(SE::Select);

    // There is no check for a repeated effect, unlike the music's PlayBGM, which ignores a request
    // for the current piece.
    EXPECT_EQ(Effects().size(), 2u);
}

TEST_F(SEManagerTest, AnEffectWithoutAClipIsSilentAndNoError) {
    SEManager& effects = Open();
    harness.Audio().ClearEvents();

    effects.PlaySE(SE::Horror);

    // A missing clip still produces a PlayEffect event, with an empty name. The call is passed on
    // to the audio side and not dropped, and it counts as no error.
    const std::vector<AudioEvent> expected{{Kind::PlayEffect, "", 1.0f}};
    EXPECT_EQ(Effects(), expected);
    EXPECT_TRUE(harness.Logged("Horror"));
    EXPECT_EQ(harness.ErrorCount(), 0u);
}

TEST_F(SEManagerTest, TheStoredVolumeIsAppliedAtCreationWithoutAPreview) {
    const struct {
        const char* name;
        std::optional<float> stored;
        float applied;
    } cases[] = {
        {"first launch", std::nullopt, 1.0f},
        {"stored", 0.3f, 0.3f},
        {"damaged, below the range", -2.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SceneHarness fresh{Scenes(), "Empty"};
        if (c.stored) {
            fresh.Prefs().SetFloat(yonkai::Define::seVolume, *c.stored);
        }
        fresh.Audio().ClearEvents();
        fresh.Loop().LoadScene("Sound");
        fresh.RunFrames(1);

        // Comparing the whole list rules out a preview: putting the stored value on the slider at
        // creation must not act like a move by the player, which would add a Select. The stored
        // -2.0 is raised to 0.0, while 0.3 is used as it is.
        const std::vector<AudioEvent> expected{{Kind::SetEffectsVolume, "", c.applied}};
        EXPECT_EQ(fresh.Audio().Events(), expected) << c.name;
        auto* slider = dynamic_cast<engine::Slider*>(fresh.Find("seSlider"));
        ASSERT_NE(slider, nullptr);
        EXPECT_FLOAT_EQ(slider->Value(), c.applied) << c.name;
    }
}

TEST_F(SEManagerTest, EveryMoveOfTheSliderPlaysSelectAtTheNewVolumeAndStoresNothing) {
    Open();
    harness.Audio().ClearEvents();
    auto* slider = dynamic_cast<engine::Slider*>(harness.Find("seSlider"));
    ASSERT_NE(slider, nullptr);

    harness.Click({300, 130});
    harness.RunFrames(1);
    const float clicked = slider->Value();
    // Setting the value from code must go the same way as the click above, so both kinds of move
    // are covered by one list.
    slider->SetValue(0.6f);

    // The order within each pair matters: the volume is set first, so the Select that follows is
    // heard at the new level. The other way round, the preview would sound at the old one.
    const std::vector<AudioEvent> expected{
        {Kind::SetEffectsVolume, "", clicked},
        {Kind::PlayEffect, kSelect, clicked},
        {Kind::SetEffectsVolume, "", 0.6f},
        {Kind::PlayEffect, kSelect, 0.6f},
    };
    EXPECT_EQ(Events(), expected);
    // The click is a quarter of the way along the slider. This also keeps the clicked value apart
    // from 0.6, so the two pairs cannot be mistaken for each other.
    EXPECT_LT(clicked, 0.5f);
    // Storing belongs to closing the settings panel.
    EXPECT_FALSE(harness.Prefs().HasKey(yonkai::Define::seVolume));
}

TEST_F(SEManagerTest, ChangeVolumeWithoutASliderLogsOneErrorAndPlaysNothing) {
    SEManager& effects = Open("NoSlider");
    harness.Audio().ClearEvents();

    effects.ChangeVolume();

    // Without a slider even the preview must stay silent, so the list is empty and the one trace
    // is the error.
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(harness.ErrorCount(), 1u);
}

TEST_F(SEManagerTest, TheEffectsAreReadyForEveryComponentsSceneStart) {
    harness.Loop().LoadScene("EarlyCaller");
    // A single frame is enough for the load and the scene start, in which the caller plays its
    // effect.
    harness.RunFrames(1);

    const std::vector<AudioEvent> expected{{Kind::PlayEffect, kKnock, 1.0f}};
    EXPECT_EQ(Effects(), expected);
}

}  // namespace

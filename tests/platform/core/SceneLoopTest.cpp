#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/storage/PreferencesStore.h"
#include "support/SceneHarness.h"

namespace {

using testing_support::SceneHarness;

std::vector<std::string>* journal = nullptr;

// Writes each call the scene makes to the journal.
class Witness final : public engine::Component {
public:
    explicit Witness(std::string witnessName) : name(std::move(witnessName)) {}
    ~Witness() override { journal->push_back(name + ":destroyed"); }
    void OnCreate() override { journal->push_back(name + ":create"); }
    void OnSceneStart() override { journal->push_back(name + ":start"); }
    void Tick(float dt) override {
        journal->push_back(name + ":tick");
        EXPECT_FLOAT_EQ(dt, 1.0f / 60.0f);
    }

private:
    std::string name;
};

engine::SceneRegistry Scenes() {
    engine::SceneRegistry registry;
    registry.Register("One", [](engine::Scene& scene) {
        scene.AddComponent<Witness>("a");
        scene.AddComponent<Witness>("b");
    });
    registry.Register("Two", [](engine::Scene& scene) { scene.AddComponent<Witness>("c"); });
    return registry;
}

struct SceneLoopTest : ::testing::Test {
    std::vector<std::string> calls;
    void SetUp() override { journal = &calls; }
    void TearDown() override { journal = nullptr; }
};

TEST_F(SceneLoopTest, ComponentsAreCreatedThenStartedThenTickedInCreationOrder) {
    SceneHarness harness{Scenes(), "One"};
    harness.RunFrames(2);
    const std::vector<std::string> expected = {"a:create", "b:create", "a:start", "b:start",
                                               "a:tick",   "b:tick",   "a:tick",  "b:tick"};
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 8), expected);
}

TEST_F(SceneLoopTest, ASceneChangeTearsTheOldSceneDownAndStartsTheNewOneBeforeItsFirstTick) {
    SceneHarness harness{Scenes(), "One"};
    harness.RunFrames(1);
    calls.clear();
    harness.Loop().LoadScene("Two");
    harness.RunFrames(2);
    const std::vector<std::string> expected = {"a:tick",   "b:tick",  "a:destroyed", "b:destroyed",
                                               "c:create", "c:start", "c:tick"};
    EXPECT_EQ(calls, expected);
}

TEST_F(SceneLoopTest, AnUnknownSceneNameLogsOneErrorAndTheCurrentSceneGoesOn) {
    SceneHarness harness{Scenes(), "One"};
    harness.Loop().LoadScene("Nowhere");
    harness.RunFrames(2);
    EXPECT_EQ(harness.CurrentScene().Name(), "One");
    EXPECT_EQ(harness.ErrorCount(), 1u);
    EXPECT_TRUE(harness.Logged("Nowhere"));
}

TEST_F(SceneLoopTest, StoreChangesOfAFrameAreCommittedAtItsEnd) {
    SceneHarness harness{Scenes(), "One"};
    harness.Prefs().SetInt("CHAPTER_DATA", 2);
    EXPECT_TRUE(harness.Prefs().HasPendingChanges());
    harness.RunFrames(1);
    EXPECT_FALSE(harness.Prefs().HasPendingChanges());
}

}  // namespace

/*
 * Runs small scenes through the scene loop frame by frame and checks the order of component calls,
 * scene changes, the idle time offered to the host and the commit of preferences. Witness
 * components write their calls to a shared journal, while Timer components report a set due time.
 * The registries build the scenes by name and the harness steps the frames. The fixture points the
 * journal at its own list around each test, so a Witness may live only while a test body runs.
 */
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
    // The destructor writes as well, so the journal must still be set when the scene is torn down.
    // The harness is a local of the test body and is gone before TearDown clears the pointer.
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

// A component with a timer of its own, due in a set time.
class Timer final : public engine::Component {
public:
    explicit Timer(double dueIn) : due(dueIn) {}
    double SecondsUntilDue() const override { return due; }

private:
    double due;
};

// Points at a component that belongs to the scene, so it may be used only while that scene is
// loaded. Building the scene sets it again.
Timer* everyFrame = nullptr;

engine::SceneRegistry TimerScenes() {
    engine::SceneRegistry registry;
    registry.Register("Timers", [](engine::Scene& scene) {
        scene.AddComponent<Witness>("input only");
        scene.AddComponent<Timer>(1.5);
        everyFrame = &scene.AddComponent<Timer>(0.0);
        // With 0 seconds to go, this timer would bring the wait down to 0 if it were asked. While
        // it is disabled, the 1.5 of the other timer is the soonest.
        everyFrame->SetEnabled(false);
    });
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
    // Two frames give four start-up entries and four ticks, and only these first eight are
    // compared.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 8), expected);
}

TEST_F(SceneLoopTest, ASceneChangeTearsTheOldSceneDownAndStartsTheNewOneBeforeItsFirstTick) {
    SceneHarness harness{Scenes(), "One"};
    harness.RunFrames(1);
    calls.clear();
    // The call only asks for the change: a and b still tick once in the next frame before they are
    // destroyed, and c gets the one tick of the frame after.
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
    // Two frames follow the single request, so a count of 1 also shows that the unknown name is
    // not tried again on the second frame.
    EXPECT_EQ(harness.ErrorCount(), 1u);
    EXPECT_TRUE(harness.Logged("Nowhere"));
}

// After a frame that took no input and changed nothing, the host may sleep
// until the soonest timer of an enabled component; after any other frame
// the next one follows at once.
TEST_F(SceneLoopTest, AQuietFrameLetsTheHostWaitForTheSoonestTimer) {
    SceneHarness harness{TimerScenes(), "Timers"};
    harness.RunFrames(1);
    EXPECT_EQ(harness.Loop().IdleSeconds(), 0.0) << "the first frame draws the scene";
    harness.RunFrames(1);
    EXPECT_DOUBLE_EQ(harness.Loop().IdleSeconds(), 1.5);

    harness.Click({10.0f, 10.0f});
    harness.RunFrames(1);
    EXPECT_EQ(harness.Loop().IdleSeconds(), 0.0) << "a frame with input";
    harness.RunFrames(1);
    EXPECT_DOUBLE_EQ(harness.Loop().IdleSeconds(), 1.5);

    harness.Root().MarkDirty();
    harness.RunFrames(1);
    EXPECT_EQ(harness.Loop().IdleSeconds(), 0.0) << "a frame that changed the picture";

    harness.RunFrames(1);
    EXPECT_DOUBLE_EQ(harness.Loop().IdleSeconds(), 1.5) << "the disabled timer is not asked";

    harness.Push({engine::InputEvent::Type::KeyDown, {}, 0.0f, engine::Key::Down});
    // The first of these frames would give 0 for its input alone. The later two take no new event,
    // so the 0 after them comes from the key still being held.
    harness.RunFrames(3);
    EXPECT_EQ(harness.Loop().IdleSeconds(), 0.0) << "a held key may repeat every frame";
    harness.Push({engine::InputEvent::Type::KeyUp, {}, 0.0f, engine::Key::Down});
    // The first frame takes the release as input, and the second is the quiet one that may wait
    // again.
    harness.RunFrames(2);
    EXPECT_DOUBLE_EQ(harness.Loop().IdleSeconds(), 1.5);
    everyFrame->SetEnabled(true);
    harness.RunFrames(1);
    EXPECT_EQ(harness.Loop().IdleSeconds(), 0.0);
}

TEST_F(SceneLoopTest, StoreChangesOfAFrameAreCommittedAtItsEnd) {
    SceneHarness harness{Scenes(), "One"};
    harness.Prefs().SetInt("CHAPTER_DATA", 2);
    EXPECT_TRUE(harness.Prefs().HasPendingChanges());
    harness.RunFrames(1);
    EXPECT_FALSE(harness.Prefs().HasPendingChanges());
}

}  // namespace

/*
 * Pins down when coroutine tasks run: at once on start, then once a frame or after a wait, in
 * start order, until they finish, are stopped or their scene goes. TaskRecorder is a component
 * whose tasks write notes stamped with the frame number, and the tests compare these notes with an
 * exact list. A SceneHarness advances the frames, and each test counts them from zero, so the
 * numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "support/SceneHarness.h"

namespace {

using testing_support::SceneHarness;

// Records, per task, the frame at which each of its steps ran.
class TaskRecorder final : public engine::Component {
public:
    std::vector<std::string> events;

    // Ticks run before tasks in every frame, so the tick count is the frame.
    void Tick(float) override { ++ticks; }
    std::uint64_t Frame() const { return ticks; }
    std::uint64_t ticks = 0;
    // The frame is appended to the note: the first step of task a on frame 2 reads "a:step@2".
    void Note(const std::string& what) { events.push_back(what + "@" + std::to_string(Frame())); }

    // The name is taken by value, so the coroutine keeps its own copy after the caller's argument
    // is gone. With a count of 0 the task ends without ever suspending.
    engine::FrameTask WaitFrames(std::string name, int count) {
        Note(name + ":start");
        for (int i = 0; i < count; ++i) {
            co_await engine::NextFrame{};
            Note(name + ":step");
        }
    }

    engine::FrameTask WaitSeconds(std::string name, double seconds) {
        Note(name + ":start");
        co_await engine::Seconds{seconds};
        Note(name + ":done");
    }

    engine::FrameTask Parent() {
        Note("parent:start");
        co_await engine::NextFrame{};
        // StartTask makes the child a task of its own that the parent does not wait for. Its first
        // step runs inside this call, so "child:start" is noted before the line below.
        StartTask(WaitFrames("child", 1));
        Note("parent:after-child-start");
        co_await engine::NextFrame{};
        Note("parent:end");
    }

    // Records its own destruction into a list the test owns.
    static engine::FrameTask Forever(std::vector<std::string>* outside) {
        // The guard lives in the coroutine's own storage, so its destructor runs when the
        // suspended task is destroyed, although the loop never ends. It writes to an outside list
        // because the recorder goes away with the scene.
        struct Guard {
            std::vector<std::string>* list;
            ~Guard() { list->push_back("destroyed"); }
        } guard{outside};
        for (;;) {
            co_await engine::NextFrame{};
            outside->push_back("step");
        }
    }

    engine::FrameTask StopsItself() {
        Note("self:start");
        co_await engine::NextFrame{};
        // Stopping itself does not cut the current step short: the next note is still written, and
        // the task is gone from the following co_await on. The id must be set before this step
        // runs.
        StopTask(selfId);
        Note("self:stopped");
        co_await engine::NextFrame{};
        Note("self:never");
    }

    engine::FrameTask Outer() {
        Note("outer:start");
        // Unlike StartTask, co_await holds this task until the inner one has finished.
        co_await WaitFrames("inner", 2);
        Note("outer:after-inner");
        co_await WaitFrames("quick", 0);
        Note("outer:after-quick");
        co_await engine::NextFrame{};
        Note("outer:end");
    }

    engine::FrameTask Throws() {
        // Suspending first makes the exception arise in a later frame, while the scheduler resumes
        // the task, and not inside the call that started it.
        co_await engine::NextFrame{};
        throw std::runtime_error("broken step");
    }

    engine::FrameTask AwaitsAThrower() {
        try {
            co_await Throws();
        } catch (const std::runtime_error&) {
            Note("caught");
        }
    }

    // The first step has already run by the time the id is returned, so a task can use its own id
    // only after its first wait.
    engine::TaskScheduler::TaskId Run(engine::FrameTask task) { return StartTask(std::move(task)); }
    void Stop(engine::TaskScheduler::TaskId id) { StopTask(id); }
    engine::TaskScheduler::TaskId selfId = 0;
};

engine::SceneRegistry RecorderScenes() {
    engine::SceneRegistry registry;
    registry.Register("Tasks", [](engine::Scene& scene) { scene.AddComponent<TaskRecorder>(); });
    registry.Register("Empty", [](engine::Scene&) {});
    return registry;
}

struct FrameTaskTest : ::testing::Test {
    SceneHarness harness{RecorderScenes(), "Tasks"};
    // Refers to a component of the current scene, so it must not be used once another scene has
    // replaced that one. The harness is declared first because this initializer needs it.
    TaskRecorder& recorder = *harness.CurrentScene().FindComponent<TaskRecorder>();
    const std::vector<std::string>& Events() { return recorder.events; }
};

TEST_F(FrameTaskTest, FirstStepRunsAtOnceAndNextFrameResumesOnTheFollowingFrame) {
    harness.RunFrames(1);  // now at frame 1
    recorder.Run(recorder.WaitFrames("a", 2));
    EXPECT_EQ(Events(), (std::vector<std::string>{"a:start@1"}));
    harness.RunFrames(3);
    EXPECT_EQ(Events(), (std::vector<std::string>{"a:start@1", "a:step@2", "a:step@3"}));
    EXPECT_EQ(harness.CurrentScene().Tasks().Count(), 0u);
}

// The rule: a Seconds wait resumes on the first frame at which the frame
// durations summed since the wait began reach the wait (within 1e-6 s).
TEST_F(FrameTaskTest, SecondsResumesOnTheFirstFrameAtWhichTheWaitHasPassed) {
    struct Case {
        double seconds;
        std::uint64_t expectedFrame;  // started at frame 1
    };
    // At 60 frames a second 0.5 s is 30 frames, so a wait begun at frame 1 ends at 31. 0.51 s is
    // 30.6 frames and needs 31, ending at 32. A wait of zero still gives up the current frame and
    // ends at 2.
    const Case cases[] = {{0.5, 31}, {0.0, 2}, {1.0 / 60.0, 2}, {0.51, 32}, {2.0, 121}};
    for (const Case& c : cases) {
        // A new harness for each case starts the frame count over.
        SceneHarness local{RecorderScenes(), "Tasks"};
        auto& rec = *local.CurrentScene().FindComponent<TaskRecorder>();
        local.RunFrames(1);
        rec.Run(rec.WaitSeconds("w", c.seconds));
        // The limit of 200 frames ends the loop if the wait never resumes; the longest case needs
        // 121.
        local.RunUntil([&] { return rec.events.size() == 2; }, 200);
        ASSERT_EQ(rec.events.size(), 2u);
        EXPECT_EQ(rec.events[1], "w:done@" + std::to_string(c.expectedFrame))
            << "wait " << c.seconds;
    }
}

// What the loop may sleep for: the soonest wait still to run, none at all
// while a task waits for a frame, and no end while no task waits.
TEST_F(FrameTaskTest, SecondsUntilDueIsTheSoonestWaitLeft) {
    const engine::TaskScheduler& tasks = harness.CurrentScene().Tasks();
    EXPECT_EQ(tasks.SecondsUntilDue(), engine::kNothingDue);
    recorder.Run(recorder.WaitSeconds("long", 2.0));
    recorder.Run(recorder.WaitSeconds("short", 0.5));
    EXPECT_DOUBLE_EQ(tasks.SecondsUntilDue(), 0.5);
    // Six frames are 0.1 s, which leaves 0.4 s of the shorter wait.
    harness.RunFrames(6);
    EXPECT_NEAR(tasks.SecondsUntilDue(), 0.4, 1e-9);
    harness.RunFrames(30);
    EXPECT_EQ(Events().back(), "short:done@30");
    EXPECT_NEAR(tasks.SecondsUntilDue(), 2.0 - 36.0 / 60.0, 1e-9) << "the short one is done";
    recorder.Run(recorder.WaitFrames("frames", 2));
    // A task waiting for the next frame is due now, whatever is left of the long wait.
    EXPECT_EQ(tasks.SecondsUntilDue(), 0.0);
    // That makes 126 frames in all, past the 120 of the long wait, and the two-frame task has
    // ended too.
    harness.RunFrames(90);
    EXPECT_EQ(tasks.SecondsUntilDue(), engine::kNothingDue);
}

TEST_F(FrameTaskTest, TasksResumeInStartOrderAndAChildStartedByATaskRunsItsFirstStepAtOnce) {
    harness.RunFrames(1);
    recorder.Run(recorder.WaitFrames("b", 1));
    recorder.Run(recorder.Parent());
    recorder.Run(recorder.WaitFrames("c", 1));
    harness.RunFrames(3);
    // The child joins the end of the order, behind c. In frame 2 it only starts, within the
    // parent's step, and its first resume comes in frame 3, after the parent's.
    const std::vector<std::string> expected = {
        "b:start@1", "parent:start@1", "c:start@1",
        "b:step@2",  "child:start@2",  "parent:after-child-start@2",
        "c:step@2",  "parent:end@3",   "child:step@3",
    };
    EXPECT_EQ(Events(), expected);
}

TEST_F(FrameTaskTest, StoppedTasksNeverRunAgainIncludingATaskThatStopsItself) {
    harness.RunFrames(1);
    const auto id = recorder.Run(recorder.WaitFrames("x", 5));
    recorder.selfId = recorder.Run(recorder.StopsItself());
    // In frame 2 x takes a step and then the other task stops itself; x is stopped from outside,
    // between frames.
    harness.RunFrames(1);
    recorder.Stop(id);
    harness.RunFrames(3);
    const std::vector<std::string> expected = {"x:start@1", "self:start@1", "x:step@2",
                                               "self:stopped@2"};
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(harness.CurrentScene().Tasks().Count(), 0u);
}

TEST_F(FrameTaskTest, TasksDieWithTheirSceneAtTheEndOfTheFrameOfTheChange) {
    // Owned by the test, so it can still be read after the scene and its tasks are destroyed.
    std::vector<std::string> outside;
    harness.RunFrames(1);
    recorder.Run(TaskRecorder::Forever(&outside));
    harness.RunFrames(1);
    harness.Loop().LoadScene("Empty");
    EXPECT_EQ(harness.CurrentScene().Name(), "Tasks");  // not before the frame ends
    harness.RunFrames(1);
    EXPECT_EQ(harness.CurrentScene().Name(), "Empty");
    // The task still ran its step in the frame of the change, then went.
    EXPECT_EQ(outside, (std::vector<std::string>{"step", "step", "destroyed"}));
    // Two more frames add nothing to the list: the destroyed task is not resumed in the new scene.
    harness.RunFrames(2);
    EXPECT_EQ(outside.size(), 3u);
}

// Awaiting a task runs its steps as if they were written in place: the
// awaiting task goes on in the frame in which the awaited one ends.
TEST_F(FrameTaskTest, AnAwaitedTaskRunsInPlaceAndHandsBackInTheFrameItEnds) {
    harness.RunFrames(1);
    recorder.Run(recorder.Outer());
    harness.RunFrames(3);
    // The inner task ends in frame 3 and the outer one goes on in that same frame. The quick task
    // never suspends, so awaiting it costs no frame, and only the last NextFrame moves on to frame
    // 4.
    const std::vector<std::string> expected = {
        "outer:start@1",       "inner:start@1", "inner:step@2",        "inner:step@3",
        "outer:after-inner@3", "quick:start@3", "outer:after-quick@3", "outer:end@4"};
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(harness.CurrentScene().Tasks().Count(), 0u);
}

TEST_F(FrameTaskTest, AFailureOfAnAwaitedTaskReachesTheAwaitingTask) {
    harness.RunFrames(1);
    recorder.Run(recorder.AwaitsAThrower());
    harness.RunFrames(2);
    EXPECT_EQ(Events(), (std::vector<std::string>{"caught@2"}));
    // An exception caught by the awaiting task counts as handled and is not logged as an error.
    EXPECT_EQ(harness.ErrorCount(), 0u);
}

}  // namespace

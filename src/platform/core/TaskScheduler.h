#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/FrameTask.h"

namespace engine {

class Log;

// What a wait for "nothing is due" lasts: no timer runs.
inline constexpr double kNothingDue = std::numeric_limits<double>::infinity();

// Runs the frame tasks of one scene.
//
// Promises:
// - Tasks are resumed once per frame, in the order they were started, by
//   ResumeDue (step 3 of the frame).
// - A task never resumes in the frame in which it last ran a step: a task
//   started or suspended during frame F waits at least until frame F + 1.
// - `NextFrame` resumes on the next frame. `Seconds{s}` adds up the frame
//   durations of the frames after the wait began and resumes on the first
//   frame at which the sum reaches s (within 1e-6 s, so that 30 frames of
//   1/60 s make half a second despite rounding). `Seconds{0}` behaves like
//   `NextFrame`.
// - A task may start and stop other tasks, and stop itself. A stopped task's
//   coroutine is destroyed as soon as it is not running; it never runs again.
// - Destroying the scheduler destroys every task it holds; the scene does
//   that before its components go, so a task may use its component freely.
// - A task that throws is ended and one error line is written.
class TaskScheduler {
public:
    using TaskId = std::uint64_t;
    static constexpr TaskId kNoTask = 0;

    explicit TaskScheduler(Log& schedulerLog) : log(schedulerLog) {}
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    // Takes over a task whose first step has already run. Returns kNoTask
    // when the task already finished in that step.
    TaskId Start(FrameTask task);

    // Ends a task; unknown or finished ids are ignored.
    void Stop(TaskId id);
    void StopAll();

    std::size_t Count() const;

    // Marks the start of a new frame.
    void BeginFrame() { ++frame; }

    // Step 3 of the frame: resumes every task that is due.
    void ResumeDue(double frameSeconds);

    // Frame time that must pass before any task is due again: 0 when one
    // waits for the next frame, kNothingDue when there are none.
    double SecondsUntilDue() const;

private:
    struct Entry {
        TaskId id;
        FrameTask::Handle handle;
        std::uint64_t lastStepFrame;
        double waited = 0.0;
        bool stopped = false;
        bool running = false;
    };

    bool IsDue(Entry& entry, double frameSeconds);
    void Finish(Entry& entry);
    void Sweep();

    Log& log;
    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t frame = 0;
    TaskId nextId = 1;
    int busy = 0;  // > 0 while resuming or destroying: the list must not shrink
};

}  // namespace engine

#include "platform/core/TaskScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace engine {

namespace {

// Frame durations are summed in double; 30 steps of 1/60 fall just short of 0.5.
constexpr double kWaitTolerance = 1e-6;

// The task of an await chain that is waiting: the innermost awaited one.
FrameTask::Handle Waiting(FrameTask::Handle outermost) {
    const FrameTask::Handle inner = outermost.promise().waiting;
    return inner ? inner : outermost;
}

std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

TaskScheduler::~TaskScheduler() {
    StopAll();
}

TaskScheduler::TaskId TaskScheduler::Start(FrameTask task) {
    FrameTask::Handle handle = task.Release();
    if (!handle) {
        return kNoTask;
    }
    if (handle.done()) {
        if (handle.promise().failure) {
            log.Error("フレームタスクが例外で終了: " + Describe(handle.promise().failure));
        }
        handle.destroy();
        return kNoTask;
    }
    const TaskId id = nextId++;
    entries.push_back(std::make_unique<Entry>(Entry{id, handle, frame}));
    return id;
}

void TaskScheduler::Stop(TaskId id) {
    for (auto& entry : entries) {
        if (entry->id == id && !entry->stopped) {
            entry->stopped = true;
            if (!entry->running) {
                // Destroying runs the coroutine's destructors, which may stop
                // other tasks: keep the list in place until they are done.
                ++busy;
                std::exchange(entry->handle, nullptr).destroy();
                --busy;
            }
            break;
        }
    }
    Sweep();
}

void TaskScheduler::StopAll() {
    // Ids first: destroying a coroutine runs its locals' destructors, which may
    // stop further tasks.
    std::vector<TaskId> ids;
    ids.reserve(entries.size());
    for (const auto& entry : entries) {
        ids.push_back(entry->id);
    }
    for (const TaskId id : ids) {
        Stop(id);
    }
}

std::size_t TaskScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(),
                      [](const std::unique_ptr<Entry>& entry) { return !entry->stopped; }));
}

double TaskScheduler::SecondsUntilDue() const {
    double soonest = kNothingDue;
    for (const auto& entry : entries) {
        if (entry->stopped) {
            continue;
        }
        const FrameTask::promise_type& promise = Waiting(entry->handle).promise();
        if (promise.waitKind == FrameTask::WaitKind::Frame) {
            return 0.0;
        }
        soonest = std::min(soonest, std::max(0.0, promise.waitSeconds - entry->waited));
    }
    return soonest;
}

bool TaskScheduler::IsDue(Entry& entry, double frameSeconds) {
    if (entry.lastStepFrame >= frame) {
        return false;
    }
    const FrameTask::promise_type& promise = Waiting(entry.handle).promise();
    if (promise.waitKind == FrameTask::WaitKind::Frame) {
        return true;
    }
    entry.waited += frameSeconds;
    return entry.waited >= promise.waitSeconds - kWaitTolerance;
}

void TaskScheduler::ResumeDue(double frameSeconds) {
    ++busy;
    // Tasks started during this pass are appended and are not due before the
    // next frame, so walking by index is safe.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry* entry = entries[i].get();
        if (entry->stopped || !IsDue(*entry, frameSeconds)) {
            continue;
        }
        entry->running = true;
        Waiting(entry->handle).resume();
        entry->running = false;
        entry->lastStepFrame = frame;
        entry->waited = 0.0;
        if (entry->stopped || entry->handle.done()) {
            Finish(*entry);
        }
    }
    --busy;
    Sweep();
}

void TaskScheduler::Finish(Entry& entry) {
    if (!entry.handle) {
        return;
    }
    if (entry.handle.done() && entry.handle.promise().failure) {
        log.Error("フレームタスクが例外で終了: " + Describe(entry.handle.promise().failure));
    }
    entry.stopped = true;
    ++busy;
    std::exchange(entry.handle, nullptr).destroy();
    --busy;
}

void TaskScheduler::Sweep() {
    if (busy > 0) {
        return;
    }
    std::erase_if(entries, [](const std::unique_ptr<Entry>& entry) {
        return entry->stopped && !entry->running;
    });
}

}  // namespace engine

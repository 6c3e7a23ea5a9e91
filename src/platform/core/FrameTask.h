#pragma once

#include "platform/core/Coroutine.h"
#include <exception>
#include <utility>

namespace engine {

// A frame task is a routine that runs across frames: a C++20 coroutine that
// returns FrameTask and waits with `co_await NextFrame{}` or
// `co_await Seconds{s}`, or on another frame task with `co_await Other()`.
//
// Its first step runs at once, inside the call that creates it (there is no
// initial suspension). Hand the returned FrameTask to TaskScheduler::Start,
// which resumes it at its waits, frame by frame, until it returns. A
// FrameTask that is dropped without being started is destroyed at its first
// wait, so its later steps never run.
//
// Two rules of this toolchain: put each `co_await` in a statement of its own
// (never inside a braced initialiser or a conditional expression), and never
// read a lambda's captures from a lambda coroutine; pass values as by-value
// parameters instead.
class [[nodiscard]] FrameTask {
public:
    enum class WaitKind { Frame, Seconds };

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // A task that another awaits hands control back to it when it ends, in
    // the same frame, as if its steps had been written in the awaiting task.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        WaitKind waitKind = WaitKind::Frame;
        double waitSeconds = 0.0;
        std::exception_ptr failure;
        // The task awaiting this one, if any; the outermost task of the chain;
        // and, kept on the outermost, the task of the chain that is waiting.
        Handle awaiting;
        promise_type* outermost = this;
        Handle waiting;

        FrameTask get_return_object() {
            return FrameTask(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };

    // `co_await Child(...)`: the child's first step has run; the awaiting
    // task goes on when the child ends, in the frame in which it ends.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    void await_suspend(Handle awaiter) const noexcept {
        promise_type& child = handle.promise();
        child.awaiting = awaiter;
        child.outermost = awaiter.promise().outermost;
        child.outermost->waiting = handle;
    }
    void await_resume() const {
        if (handle && handle.promise().failure) {
            std::rethrow_exception(handle.promise().failure);
        }
    }

    FrameTask(FrameTask&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    FrameTask& operator=(FrameTask&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, nullptr);
        }
        return *this;
    }
    FrameTask(const FrameTask&) = delete;
    FrameTask& operator=(const FrameTask&) = delete;
    ~FrameTask() { Reset(); }

    // Gives up ownership of the coroutine (to the scheduler).
    Handle Release() { return std::exchange(handle, nullptr); }

private:
    explicit FrameTask(Handle h) : handle(h) {}
    void Reset() {
        if (handle) {
            handle.destroy();
            handle = nullptr;
        }
    }

    Handle handle;
};

inline std::coroutine_handle<> FrameTask::FinalAwaiter::await_suspend(Handle self) const noexcept {
    promise_type& promise = self.promise();
    if (!promise.awaiting) {
        return std::noop_coroutine();
    }
    promise.outermost->waiting =
        promise.awaiting == Handle::from_promise(*promise.outermost) ? Handle() : promise.awaiting;
    return promise.awaiting;
}

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameTask::Handle task) const noexcept {
        task.promise().waitKind = FrameTask::WaitKind::Frame;
    }
    void await_resume() const noexcept {}
};

// Waits until at least `seconds` of frame time have passed; see
// TaskScheduler for the exact rule.
struct Seconds {
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameTask::Handle task) const noexcept {
        task.promise().waitKind = FrameTask::WaitKind::Seconds;
        task.promise().waitSeconds = seconds;
    }
    void await_resume() const noexcept {}
};

}  // namespace engine

#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

// A frame task is a routine that runs across frames: a C++20 coroutine that
// returns FrameTask and waits with `co_await NextFrame{}` or
// `co_await Seconds{s}`.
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

    struct promise_type {
        WaitKind waitKind = WaitKind::Frame;
        double waitSeconds = 0.0;
        std::exception_ptr failure;

        FrameTask get_return_object() {
            return FrameTask(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };

    using Handle = std::coroutine_handle<promise_type>;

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

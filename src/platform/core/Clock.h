#pragma once

#include <cstdint>

namespace engine {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Where the loop gets time from: the length of each frame, and the wall-clock
// date for anything shown to the player. Tests swap in a fixed-step clock so
// that frame counts, not the machine's speed, decide every timing.
class Clock {
public:
    virtual ~Clock() = default;

    // Called once at the start of every frame; returns the duration in
    // seconds of the frame before it (a nominal 1/60 s on the first call).
    virtual double BeginFrame() = 0;

    virtual LocalDateTime Now() const = 0;
};

// Measures real time. A frame that took longer than `maxFrameSeconds` (a
// stall, a window drag) counts as that long, so timed waits do not all fire at
// once after a pause.
class RealClock final : public Clock {
public:
    explicit RealClock(double maxFrameSeconds = 0.25) : maxFrame(maxFrameSeconds) {}

    double BeginFrame() override;
    LocalDateTime Now() const override;

private:
    double maxFrame;
    std::uint64_t lastCounter = 0;
};

// Every frame lasts exactly `step` seconds; the date is whatever was set.
class FixedStepClock final : public Clock {
public:
    explicit FixedStepClock(double stepSeconds = 1.0 / 60.0) : step(stepSeconds) {}

    double BeginFrame() override { return step; }
    LocalDateTime Now() const override { return now; }

    void SetNow(const LocalDateTime& dateTime) { now = dateTime; }

private:
    double step;
    LocalDateTime now{2026, 1, 1, 12, 0, 0};
};

}  // namespace engine

/*
 * Measures frame lengths with SDL's performance counter and reads the date separately from the
 * system's local time.
 */
#include "platform/core/Clock.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>

namespace engine {

double RealClock::BeginFrame() {
    const std::uint64_t counter = SDL_GetPerformanceCounter();
    // Zero means no frame has been measured yet.
    if (lastCounter == 0) {
        lastCounter = counter;
        return 1.0 / 60.0;
    }
    const double seconds = static_cast<double>(counter - lastCounter) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter = counter;
    // With the default cap, a two-second stall counts as 0.25 s.
    return std::min(seconds, maxFrame);
}

LocalDateTime RealClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace engine

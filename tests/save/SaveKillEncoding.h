#pragma once

#include <cstdio>
#include <string>

#include "platform/core/Clock.h"

// How the kill test's child writes one number into every part of a save,
// and how the test reads it back.
namespace save_testing {

inline constexpr int kLines = 500;
// Every value fits the label's time: seconds, minutes, twelve hours, 28 days.
inline constexpr int kValues = 60 * 60 * 12 * 28;

inline engine::LocalDateTime TimeOf(int v) {
    return {2030, 1, v / 43200 + 1, (v / 3600) % 12 + 1, (v / 60) % 60, v % 60};
}

// The value a label's time stands for, or -1.
inline int ValueOfLabel(const std::string& label) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(label.c_str(), "%4d年%2d月%2d日%2d時%2d分%2d秒", &year, &month, &day, &hour,
                    &minute, &second) != 6) {
        return -1;
    }
    return (day - 1) * 43200 + (hour - 1) * 3600 + minute * 60 + second;
}

inline int LineOf(int v) {
    return v % kLines;
}

}  // namespace save_testing

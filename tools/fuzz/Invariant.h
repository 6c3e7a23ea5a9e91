#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

// Stops the fuzz target when something the game relies on does not hold,
// saying what, so that libFuzzer keeps the input as a crash file.
inline void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

}  // namespace fuzzing

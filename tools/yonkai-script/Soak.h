#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace yonkai::soak {

// One play from a new game to an ending, and the memory held after it.
struct Loop {
    std::string ending;
    std::uint64_t frames = 0;
    std::uint64_t inputs = 0;
    long rssKiB = 0;
};

// A fault met while playing: what it was, how often, where first, and the
// inputs just before it.
struct Fault {
    std::string what;
    std::size_t times = 0;
    std::string where;
    std::vector<std::string> lastInputs;
};

struct SoakReport {
    std::vector<Loop> loops;
    std::uint64_t frames = 0;
    std::uint64_t inputs = 0;
    double seconds = 0.0;
    std::vector<Fault> errors;  // error lines the content does not intend
    std::vector<Fault> locks;
    // Memory is flat when the last loop holds no more than this over the
    // second one (the first fills the caches and the allocator's pools).
    long rssToleranceKiB = 0;

    // Loops enough to compare the last with the second.
    bool MemoryJudged() const { return loops.size() >= 3; }
    bool MemoryFlat() const {
        return MemoryJudged() && loops.back().rssKiB - loops[1].rssKiB <= rssToleranceKiB;
    }
    bool Clean() const { return errors.empty() && locks.empty() && MemoryFlat(); }
};

struct SoakOptions {
    std::filesystem::path assets;
    double seconds = 300.0;  // wall-clock time to play for
    // When not 0, the run ends after this many frames instead, the same run
    // on any machine for the same seed.
    std::uint64_t frames = 0;
    std::uint64_t seed = 1;
    // The story must move within this much game time after any input.
    double lockSeconds = 30.0;
    // A play from a new game reaches an ending within this much game time.
    // Random loads and backlog jumps keep sending the player back, so a long
    // section can take hours of play; the explorer proves separately that
    // every path leads to an ending, and this only catches a cycle.
    double loopSeconds = 3.0 * 60.0 * 60.0;
    // Told of each loop as it ends, for a long run.
    void (*progress)(const Loop& loop) = nullptr;
};

// Plays the whole game headless again and again from a new game, in skip
// mode, with random input in between from a generator seeded with `seed`:
// taps, backlog jumps, the menu and its panels, map picks, saves and loads
// through the grids, quick save and load, random options at choices,
// Escape, and a right click that hides the interface. Runs the game's own
// frame loop at a fixed step until `seconds` have passed (or `frames`).
SoakReport Soak(const SoakOptions& options);

}  // namespace yonkai::soak

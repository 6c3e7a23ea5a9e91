#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace yonkai::explore {

// Something the exploration found, with the shortest input from a new game
// that gets there, and a command line that starts the game just before it.
struct Finding {
    std::string what;
    std::vector<std::string> input;
    std::string reproduce;
};

struct Report {
    std::size_t states = 0;    // distinct states where the player decides
    std::size_t outcomes = 0;  // options played out
    std::uint64_t frames = 0;
    double seconds = 0.0;
    bool complete = true;       // false when the state limit stopped it
    std::set<std::string> endings;
    std::size_t lines = 0;      // lines of all the scripts
    std::vector<std::string> unreached;  // "FILE:LINE: …" of each line never shown
    std::size_t meantUnreached = 0;      // lines never shown that are marked as meant
    std::vector<Finding> locks;
    std::vector<Finding> errors;

    // Every path ended well and every line was reached.
    bool Clean() const { return complete && locks.empty() && errors.empty() && unreached.empty(); }
};

struct Options {
    std::filesystem::path assets;
    // The exploration stops (incomplete) after this many states.
    std::size_t maxStates = 200000;
    // Told of the count of states now and then, for a long run.
    void (*progress)(std::size_t states, std::size_t pending) = nullptr;
};

// Plays the game headless from a new game through every path a player can
// take: every option of every choice (a timed one also let run out), every
// room a map opens, a jump back from the backlog and a save and load at
// each choice. A state met again is not played again. Runs the game's own
// frame loop at a fixed step.
Report Explore(const Options& options);

}  // namespace yonkai::explore

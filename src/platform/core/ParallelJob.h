#pragma once

#include <functional>
#ifndef __EMSCRIPTEN__
#include <SDL_thread.h>

#include <thread>
#endif

namespace engine {

// A piece of work run on a thread of its own, from construction until the
// object goes (which waits for it). The game's start uses these to load
// beside opening the window. In the browser the game has one thread, and
// the work is done there and then, inside the constructor.
class ParallelJob {
public:
    explicit ParallelJob(std::function<void()> work)
#ifdef __EMSCRIPTEN__
    {
        work();
    }
#else
        // SDL keeps state (its last error) for every thread that calls it,
        // and frees it by itself only for threads it started.
        : thread([job = std::move(work)] {
              job();
              SDL_TLSCleanup();
          }) {
    }
#endif
    ParallelJob(const ParallelJob&) = delete;
    ParallelJob& operator=(const ParallelJob&) = delete;

private:
#ifndef __EMSCRIPTEN__
    std::jthread thread;
#endif
};

}  // namespace engine

/*
 * Finds SDL_image's IMG_Load_RW once and gives the same pointer to each caller. Emscripten builds
 * use the linked function; others open the shared library by name.
 */
#include "platform/render/ImageLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace engine {

namespace {

struct Loaded {
    ImageLoader load = nullptr;
    std::string error;
};

#ifdef __EMSCRIPTEN__

Loaded Load() {
    return {&IMG_Load_RW, {}};
}

#else

constexpr const char* kLibraryName = "libSDL2_image-2.0.so.0";

Loaded Load() {
    // Kept loaded for the life of the process, as if it were linked.
    void* library = SDL_LoadObject(kLibraryName);
    if (library == nullptr) {
        // SDL's message is copied at once, because a later SDL call may overwrite it.
        return {nullptr, std::string("cannot load ") + kLibraryName + ": " + SDL_GetError()};
    }
    auto* load = reinterpret_cast<ImageLoader>(SDL_LoadFunction(library, "IMG_Load_RW"));
    if (load == nullptr) {
        return {nullptr, std::string(kLibraryName) + " has no IMG_Load_RW"};
    }
    return {load, {}};
}

#endif

}  // namespace

ImageLoader LoadImageLibrary() {
    // C++ runs this initialiser once even when threads race to it. A failure is kept too, so the
    // library is not tried again.
    static const Loaded loaded = Load();
    if (loaded.load == nullptr) {
        // Set on each failing call, since SDL keeps its error per thread.
        SDL_SetError("%s", loaded.error.c_str());
    }
    return loaded.load;
}

}  // namespace engine

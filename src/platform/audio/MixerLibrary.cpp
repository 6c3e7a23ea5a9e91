/*
 * Fills the table of mixer functions once and hands out a pointer to it. One list of names drives
 * both builds: one macro takes the addresses of linked functions, the other looks each name up in
 * the shared library. A new function therefore needs an entry in the list and a member of the same
 * name in MixerLibrary.
 */
#include "platform/audio/MixerLibrary.h"

#include <SDL.h>

namespace engine {

namespace {

// clang-format off
#define YONKAI_MIXER_FUNCTIONS(X) \
    X(Init) \
    X(Quit) \
    X(OpenAudio) \
    X(CloseAudio) \
    X(QuerySpec) \
    X(AllocateChannels) \
    X(Volume) \
    X(VolumeMusic) \
    X(LoadMUS) \
    X(FreeMusic) \
    X(PlayMusic) \
    X(HaltMusic) \
    X(PlayingMusic) \
    X(LoadWAV_RW) \
    X(FreeChunk) \
    X(PlayChannelTimed) \
    X(HaltChannel) \
    X(Playing)
// clang-format on

struct Loaded {
    MixerLibrary functions{};
    std::string error;
    bool ok = false;
};

#ifdef __EMSCRIPTEN__

Loaded Load() {
    Loaded loaded;
#define YONKAI_LINKED(name) loaded.functions.name = &Mix_##name;
    YONKAI_MIXER_FUNCTIONS(YONKAI_LINKED)
#undef YONKAI_LINKED
    loaded.ok = true;
    return loaded;
}

#else

constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

Loaded Load() {
    Loaded loaded;
    // Kept loaded: the mixer's threads and callbacks live as long as the process.
    void* library = SDL_LoadObject(kLibraryName);
    if (library == nullptr) {
        loaded.error = std::string("cannot load ") + kLibraryName + ": " + SDL_GetError();
        return loaded;
    }
// For Init this looks up the symbol "Mix_Init", casts it to the declared function's type and
// stores it in functions.Init. The first missing symbol ends Load with ok still false, so
// LoadMixer doesn't hand out a half-filled table.
#define YONKAI_LOOK_UP(name)                                                              \
    loaded.functions.name =                                                               \
        reinterpret_cast<decltype(&Mix_##name)>(SDL_LoadFunction(library, "Mix_" #name)); \
    if (loaded.functions.name == nullptr) {                                               \
        loaded.error = std::string(kLibraryName) + " has no Mix_" #name;                  \
        return loaded;                                                                    \
    }
    YONKAI_MIXER_FUNCTIONS(YONKAI_LOOK_UP)
#undef YONKAI_LOOK_UP
    loaded.ok = true;
    return loaded;
}

#endif

#undef YONKAI_MIXER_FUNCTIONS

}  // namespace

const MixerLibrary* LoadMixer(std::string& error) {
    // Runs Load once, even when several threads arrive together. A failure is kept as well, so
    // later calls give the same error without another try.
    static const Loaded loaded = Load();
    if (!loaded.ok) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.functions;
}

}  // namespace engine

/*
 * Picks a folder, from the caller or from SDL, tries to create it and returns its absolute path
 * once it is known to be a folder.
 */
#include "platform/storage/UserDataDir.h"

#include <SDL.h>

#include <system_error>

namespace engine {

std::optional<std::filesystem::path> UserDataDir(
    const std::optional<std::filesystem::path>& requested) {
    std::filesystem::path dir;
    if (requested) {
        dir = *requested;
    } else {
        char* pref = SDL_GetPrefPath("", "yonkai");
        if (pref == nullptr) {
            return std::nullopt;
        }
        dir = pref;
        SDL_free(pref);
    }
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // This check decides, not the error from creation, so a path that names a plain file gives
    // nothing.
    if (!std::filesystem::is_directory(dir, error)) {
        return std::nullopt;
    }
    return std::filesystem::absolute(dir, error);
}

}  // namespace engine

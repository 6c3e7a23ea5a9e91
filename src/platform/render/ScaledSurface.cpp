/*
 * Resamples a surface into a newly allocated one with SDL's linear stretch, and frees the new
 * surface again if the stretch fails.
 */
#include "platform/render/ScaledSurface.h"

#include <SDL.h>

namespace engine {

SDL_Surface* ScaledCopy(SDL_Surface* source, PixelSize size) {
    SDL_Surface* copy =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, source->format->format);
    if (copy != nullptr && SDL_SoftStretchLinear(source, nullptr, copy, nullptr) != 0) {
        SDL_FreeSurface(copy);
        return nullptr;
    }
    return copy;
}

}  // namespace engine

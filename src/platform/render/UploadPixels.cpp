/*
 * Decides at what size and in which pixel format a picture is uploaded, and makes the copy for it.
 * Shrinking comes first and the format change second, so the conversion handles fewer pixels.
 */
#include "platform/render/UploadPixels.h"

#include <SDL.h>

#include <cmath>

#include "platform/render/ScaledSurface.h"

namespace engine {

PixelSize CoveredPixels(float width, float height, float scaleX, float scaleY) {
    // Sizes may be negative, hence the absolute value. Partly covered pixels count whole: 101
    // canvas pixels at scale 0.5 give 51.
    return {static_cast<int>(std::ceil(std::fabs(width) * scaleX)),
            static_cast<int>(std::ceil(std::fabs(height) * scaleY))};
}

PixelSize FirstUploadSize(PixelSize whole, PixelSize drawn) {
    const bool large = whole.width * whole.height >= kLargePicturePixels;
    // Both sides must be smaller: 1920x1080 drawn at 1280x720 is uploaded at 1280x720, but drawn
    // at 1280x1080 it is uploaded whole.
    const bool smaller = large && drawn.width > 0 && drawn.height > 0 &&
                         drawn.width < whole.width && drawn.height < whole.height;
    return smaller ? drawn : whole;
}

SDL_Surface* MakeUploadCopy(SDL_Surface* pixels, PixelSize size, bool opaque,
                            std::uint32_t windowFormat) {
    if (pixels == nullptr) {
        return nullptr;
    }
    const bool resize = size.width != pixels->w || size.height != pixels->h;
    if (SDL_Surface* shrunk = resize ? ScaledCopy(pixels, size) : nullptr) {
        return InWindowFormat(shrunk, opaque, windowFormat);
    }
    return opaque && windowFormat != SDL_PIXELFORMAT_UNKNOWN
               ? SDL_ConvertSurfaceFormat(pixels, windowFormat, 0)
               : nullptr;
}

SDL_Surface* InWindowFormat(SDL_Surface* copy, bool opaque, std::uint32_t windowFormat) {
    if (!opaque || windowFormat == SDL_PIXELFORMAT_UNKNOWN) {
        return copy;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(copy, windowFormat, 0);
    if (converted == nullptr) {
        // A failed conversion still returns a usable copy in its old format, which the caller owns
        // either way.
        return copy;
    }
    SDL_FreeSurface(copy);
    return converted;
}

}  // namespace engine

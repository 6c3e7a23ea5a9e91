#pragma once

#include "platform/render/PixelSize.h"

struct SDL_Surface;

namespace engine {

// A copy of a 32-bit surface at `size`, smoothly resampled, in the same pixel
// format; null when SDL cannot make it. The source is left as it was.
SDL_Surface* ScaledCopy(SDL_Surface* source, PixelSize size);

}  // namespace engine

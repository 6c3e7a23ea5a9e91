#pragma once

#include <cstdint>

#include "platform/render/PixelSize.h"

struct SDL_Surface;

namespace engine {

// Pictures at least this large are drawn from a tinted copy rather than
// tinted while drawing, and uploaded at the size they are drawn.
inline constexpr int kLargePicturePixels = 256 * 256;

// The output pixels that `width` by `height` canvas pixels cover at that
// scale of the canvas onto the output.
PixelSize CoveredPixels(float width, float height, float scaleX, float scaleY);

// The size a picture of `whole` pixels is uploaded at when first drawn
// covering `drawn` output pixels: the drawn size for a large picture drawn
// smaller than it is, else whole.
PixelSize FirstUploadSize(PixelSize whole, PixelSize drawn);

// The copy of `pixels` (RGBA32) a renderer is given to upload at `size`:
// shrunk to that size, and in `windowFormat` when the picture is opaque and
// the format is known, since the software renderer scales a picture in the
// window's own format straight onto it and goes through full-size temporary
// pictures at every draw otherwise. Null when `pixels` are to be uploaded as
// they are. Touches nothing but the pixels, so it may run on any thread.
SDL_Surface* MakeUploadCopy(SDL_Surface* pixels, PixelSize size, bool opaque,
                            std::uint32_t windowFormat);

// The second half of MakeUploadCopy, for a copy already at its size: `copy`
// in `windowFormat` when that applies, else `copy` itself. Takes `copy`.
SDL_Surface* InWindowFormat(SDL_Surface* copy, bool opaque, std::uint32_t windowFormat);

}  // namespace engine

/*
 * Holds a packed RGB picture, reads single pixels from it and turns it into a texture. Width,
 * height and bytes are open to change, so readers check that they still agree before using them.
 */
#include "platform/capture/RgbImage.h"

#include <SDL.h>

#include <algorithm>

#include "platform/render/Texture.h"

namespace engine {

// The buffer is sized from the clamped members, so they must stay declared before it.
RgbImage::RgbImage(int w, int h)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      bytes(static_cast<std::size_t>(width) * height * 3) {}

bool RgbImage::IsWhole() const {
    return width > 0 && height > 0 && bytes.size() == static_cast<std::size_t>(width) * height * 3;
}

RgbImage::Pixel RgbImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || !IsWhole()) {
        return {0, 0, 0};
    }
    // With a width of 100, pixel (2, 1) starts at byte 1 * 300 + 2 * 3 = 306.
    const std::uint8_t* p = bytes.data() + static_cast<std::size_t>(y) * Pitch() + x * 3;
    return {p[0], p[1], p[2]};
}

std::shared_ptr<Texture> ToTexture(const RgbImage& image, PixelSize most) {
    if (!image.IsWhole()) {
        return nullptr;
    }
    // A view of the bytes; FromSurface copies them into a surface it owns.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.bytes.data()), image.width, image.height, 24, image.Pitch(),
        SDL_PIXELFORMAT_RGB24);
    return Texture::FromSurface(view, most);
}

}  // namespace engine

/*
 * Decodes PNG data, from memory or from an open stdio file, into an RGBA32 surface through
 * libpng's simplified read API. Each entry point only begins the read, which parses the header,
 * and then passes the image to one shared step that allocates the surface and decodes into its
 * pixels.
 */
#include "platform/render/PngPixels.h"

#include <SDL.h>
#include <png.h>

#include <cstring>

namespace engine {

namespace {

// Finishes reading an image whose header `begin` read (true) or failed to.
SDL_Surface* FinishRead(png_image& image, bool begun) {
    if (!begun) {
        SDL_SetError("%s", image.message);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                       static_cast<int>(image.height), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        // libpng releases its own state when a finish call succeeds or fails, so only this exit,
        // between begin and finish, has to release it here.
        png_image_free(&image);
        return nullptr;
    }
    if (png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr) == 0) {
        SDL_SetError("%s", image.message);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

}  // namespace

bool LooksLikePng(const unsigned char* bytes, std::size_t size) {
    constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return size >= sizeof kSignature && std::memcmp(bytes, kSignature, sizeof kSignature) == 0;
}

SDL_Surface* DecodePngToRgba(const unsigned char* bytes, std::size_t size) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    return FinishRead(image, png_image_begin_read_from_memory(&image, bytes, size) != 0);
}

SDL_Surface* DecodePngStreamToRgba(std::FILE* file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    return FinishRead(image, png_image_begin_read_from_stdio(&image, file) != 0);
}

}  // namespace engine

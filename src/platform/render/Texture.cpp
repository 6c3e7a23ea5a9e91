#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) {
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(rgba));
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path, std::string& error) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        error = IMG_GetError();
        return nullptr;
    }
    auto texture = FromSurface(surface);
    if (texture == nullptr) {
        error = SDL_GetError();
    }
    return texture;
}

namespace {

bool AllOpaque(const SDL_Surface* surface) {
    const auto* bytes = static_cast<const Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(bytes + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & surface->format->Amask) != surface->format->Amask) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

Texture::Texture(SDL_Surface* pixels) : surface(pixels), opaque(AllOpaque(pixels)) {}

Texture::~Texture() {
    if (uploaded != nullptr && IsRendererAlive(uploadedFor)) {
        SDL_DestroyTexture(uploaded);
    }
    SDL_FreeSurface(surface);
}

const Texture& Texture::Tinted(std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
    const std::uint32_t key = (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
    if (const auto it = tinted.find(key); it != tinted.end()) {
        return *it->second;
    }
    SDL_Surface* copy = SDL_DuplicateSurface(surface);
    if (copy == nullptr) {
        return *this;
    }
    auto* bytes = static_cast<Uint8*>(copy->pixels);
    const std::uint8_t factor[3] = {r, g, b};
    for (int y = 0; y < copy->h; ++y) {
        Uint8* pixel = bytes + y * copy->pitch;
        for (int x = 0; x < copy->w; ++x, pixel += 4) {
            // RGBA32: red, green, blue, alpha in memory order.
            for (int c = 0; c < 3; ++c) {
                pixel[c] = static_cast<Uint8>((pixel[c] * factor[c] + 127) / 255);
            }
        }
    }
    auto made = std::unique_ptr<Texture>(new Texture(copy));
    const Texture& ref = *made;
    tinted.emplace(key, std::move(made));
    return ref;
}

int Texture::Width() const {
    return surface->w;
}

int Texture::Height() const {
    return surface->h;
}

}  // namespace engine

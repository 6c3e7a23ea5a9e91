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

Texture::Texture(SDL_Surface* pixels) : surface(pixels) {}

Texture::~Texture() {
    if (uploaded != nullptr && IsRendererAlive(uploadedFor)) {
        SDL_DestroyTexture(uploaded);
    }
    SDL_FreeSurface(surface);
}

int Texture::Width() const {
    return surface->w;
}

int Texture::Height() const {
    return surface->h;
}

}  // namespace engine

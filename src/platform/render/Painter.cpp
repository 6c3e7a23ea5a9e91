#include "platform/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/render/Texture.h"

namespace engine {

namespace {

// Renderers alive now, by generation. Everything runs on the main thread.
std::unordered_set<std::uint64_t>& LiveRenderers() {
    static std::unordered_set<std::uint64_t> live;
    return live;
}

std::uint64_t nextGeneration = 1;

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_FRect ToSdl(const Rect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

}  // namespace

bool IsRendererAlive(std::uint64_t generation) { return LiveRenderers().contains(generation); }

Painter::Painter(SDL_Renderer* sdlRenderer) : renderer(sdlRenderer), generation(nextGeneration++) {
    LiveRenderers().insert(generation);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
    LiveRenderers().erase(generation);
}

void Painter::Clear(Color color) {
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderClear(renderer);
}

void Painter::FillRect(const Rect& rect, Color color) {
    if (color.a <= 0.0f) {
        return;
    }
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    const SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(renderer, &r);
}

void Painter::StrokeRect(const Rect& rect, Color color, float thickness) {
    FillRect({rect.x, rect.y, rect.w, thickness}, color);
    FillRect({rect.x, rect.y + rect.h - thickness, rect.w, thickness}, color);
    FillRect({rect.x, rect.y + thickness, thickness, rect.h - 2 * thickness}, color);
    FillRect({rect.x + rect.w - thickness, rect.y + thickness, thickness, rect.h - 2 * thickness}, color);
}

SDL_Texture* Painter::Upload(const Texture& texture) {
    if (texture.uploaded != nullptr && texture.uploadedFor == generation) {
        return texture.uploaded;
    }
    if (texture.uploaded != nullptr && IsRendererAlive(texture.uploadedFor)) {
        SDL_DestroyTexture(texture.uploaded);
    }
    texture.uploaded = SDL_CreateTextureFromSurface(renderer, texture.surface);
    texture.uploadedFor = generation;
    if (texture.uploaded != nullptr) {
        SDL_SetTextureBlendMode(texture.uploaded, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.uploaded, SDL_ScaleModeLinear);
    }
    return texture.uploaded;
}

void Painter::DrawTexture(const Texture& texture, const Rect& target, Color tint, bool flipX,
                          std::optional<Rect> source) {
    if (tint.a <= 0.0f) {
        return;
    }
    SDL_Texture* sdlTexture = Upload(texture);
    if (sdlTexture == nullptr) {
        return;
    }
    SDL_SetTextureColorMod(sdlTexture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(sdlTexture, Channel(tint.a));
    const SDL_FRect dst = ToSdl(target);
    SDL_Rect src{};
    if (source) {
        src = {static_cast<int>(source->x), static_cast<int>(source->y), static_cast<int>(source->w),
               static_cast<int>(source->h)};
    }
    SDL_RenderCopyExF(renderer, sdlTexture, source ? &src : nullptr, &dst, 0.0, nullptr,
                      flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace engine

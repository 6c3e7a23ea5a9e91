#include "platform/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "platform/render/Texture.h"

namespace engine {

namespace {

// Renderers alive now, by generation. Everything runs on the main thread.
std::unordered_set<std::uint64_t>& LiveRenderers() {
    static std::unordered_set<std::uint64_t> live;
    return live;
}

std::uint64_t nextGeneration = 1;

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_FRect ToSdl(const Rect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

}  // namespace

bool IsRendererAlive(std::uint64_t generation) {
    return LiveRenderers().contains(generation);
}

Painter::Painter(SDL_Renderer* sdlRenderer) : renderer(sdlRenderer), generation(nextGeneration++) {
    LiveRenderers().insert(generation);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
    LiveRenderers().erase(generation);
}

void Painter::Clear(Color color) {
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    SDL_RenderClear(renderer);
}

void Painter::FillRect(const Rect& rect, Color color) {
    if (color.a <= 0.0f) {
        return;
    }
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    const SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(renderer, &r);
}

void Painter::StrokeRect(const Rect& rect, Color color, float thickness) {
    FillRect({rect.x, rect.y, rect.w, thickness}, color);
    FillRect({rect.x, rect.y + rect.h - thickness, rect.w, thickness}, color);
    FillRect({rect.x, rect.y + thickness, thickness, rect.h - 2 * thickness}, color);
    FillRect({rect.x + rect.w - thickness, rect.y + thickness, thickness, rect.h - 2 * thickness},
             color);
}

namespace {

constexpr int kStepsPerCorner = 8;

// The outline of a rounded rectangle, clockwise from the bottom-right corner.
std::vector<SDL_FPoint> RoundedContour(const Rect& rect, float r) {
    const SDL_FPoint corners[4] = {{rect.x + rect.w - r, rect.y + rect.h - r},
                                   {rect.x + r, rect.y + rect.h - r},
                                   {rect.x + r, rect.y + r},
                                   {rect.x + rect.w - r, rect.y + r}};
    std::vector<SDL_FPoint> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const double angle =
                (corner + static_cast<double>(step) / kStepsPerCorner) * M_PI / 2.0;
            points.push_back({corners[corner].x + static_cast<float>(std::cos(angle)) * r,
                              corners[corner].y + static_cast<float>(std::sin(angle)) * r});
        }
    }
    return points;
}

float CornerRadius(const Rect& rect, float radius) {
    return std::min({radius, rect.w / 2.0f, rect.h / 2.0f});
}

}  // namespace

void Painter::FillRoundedRect(const Rect& rect, float radius, Color color) {
    if (color.a <= 0.0f || rect.w <= 0.0f || rect.h <= 0.0f) {
        return;
    }
    const float r = CornerRadius(rect, radius);
    if (r < 1.0f) {
        FillRect(rect, color);
        return;
    }
    const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    std::vector<SDL_Vertex> vertices{{{rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f}, c, {0, 0}}};
    for (const SDL_FPoint& p : RoundedContour(rect, r)) {
        vertices.push_back({p, c, {0, 0}});
    }
    std::vector<int> indices;
    const int rim = static_cast<int>(vertices.size()) - 1;
    for (int i = 0; i < rim; ++i) {
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % rim});
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void Painter::StrokeRoundedRect(const Rect& rect, float radius, float thickness, Color color) {
    if (color.a <= 0.0f || thickness <= 0.0f) {
        return;
    }
    const float r = CornerRadius(rect, radius);
    if (r < 1.0f) {
        StrokeRect(rect, color, thickness);
        return;
    }
    const Rect inset{rect.x + thickness, rect.y + thickness, rect.w - 2 * thickness,
                     rect.h - 2 * thickness};
    const std::vector<SDL_FPoint> outer = RoundedContour(rect, r);
    const std::vector<SDL_FPoint> inner = RoundedContour(inset, std::max(0.0f, r - thickness));
    const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    std::vector<SDL_Vertex> vertices;
    for (std::size_t i = 0; i < outer.size(); ++i) {
        vertices.push_back({outer[i], c, {0, 0}});
        vertices.push_back({inner[i], c, {0, 0}});
    }
    std::vector<int> indices;
    const int n = static_cast<int>(outer.size());
    for (int i = 0; i < n; ++i) {
        const int a = 2 * i;
        const int b = 2 * ((i + 1) % n);
        indices.insert(indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void Painter::PushClip(const Rect& rect) {
    Rect clip = rect;
    if (!clips.empty()) {
        const Rect& outer = clips.back();
        const float x0 = std::max(clip.x, outer.x);
        const float y0 = std::max(clip.y, outer.y);
        const float x1 = std::min(clip.x + clip.w, outer.x + outer.w);
        const float y1 = std::min(clip.y + clip.h, outer.y + outer.h);
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips.push_back(clip);
    ApplyClip();
}

void Painter::PopClip() {
    if (!clips.empty()) {
        clips.pop_back();
    }
    ApplyClip();
}

void Painter::ApplyClip() {
    if (clips.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const Rect& clip = clips.back();
    if (clip.w < 1.0f || clip.h < 1.0f) {
        // SDL takes an empty clip for "no clip": cut everything off instead.
        const SDL_Rect nowhere{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer, &nowhere);
        return;
    }
    const SDL_Rect r{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
                     static_cast<int>(std::ceil(clip.w)), static_cast<int>(std::ceil(clip.h))};
    SDL_RenderSetClipRect(renderer, &r);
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
    const bool blend = !texture.IsOpaque() || Channel(tint.a) < 255;
    SDL_SetTextureBlendMode(sdlTexture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const SDL_FRect dst = ToSdl(target);
    SDL_Rect src{};
    if (source) {
        src = {static_cast<int>(source->x), static_cast<int>(source->y),
               static_cast<int>(source->w), static_cast<int>(source->h)};
    }
    // The plain copy is much the faster path on the software renderer; the
    // flipping one is only for mirrored pictures.
    if (flipX) {
        SDL_RenderCopyExF(renderer, sdlTexture, source ? &src : nullptr, &dst, 0.0, nullptr,
                          SDL_FLIP_HORIZONTAL);
    } else {
        SDL_RenderCopyF(renderer, sdlTexture, source ? &src : nullptr, &dst);
    }
}

}  // namespace engine

/*
 * Computes a bordered rounded rectangle pixel by pixel from distances to its outline. The
 * distances to the outer edge and to an inner edge moved in by the border's thickness each become
 * a coverage from 0 to 1, and their difference is the border's share of the pixel. The drawing is
 * wrapped in a function that the texture keeps, so the same pixels can be made again later.
 */
#include "platform/render/RoundedShape.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"

namespace engine {

namespace {

// Signed distance from a point to a rounded rectangle centred at the
// origin with half sizes hx, hy: negative inside.
float RoundedDistance(float x, float y, float hx, float hy, float radius) {
    // Taking absolute values folds the four corners into one. qx and qy are then offsets from that
    // corner's arc centre: when both are positive the hypotenuse measures to the arc, otherwise
    // the nearer straight side decides.
    const float qx = std::fabs(x) - (hx - radius);
    const float qy = std::fabs(y) - (hy - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Coverage(float distance) {
    // A pixel whose centre lies on the edge is half covered, and the ramp is one pixel wide: a
    // distance of -0.25 gives 0.75, and -0.5 or less gives 1.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

SDL_Surface* DrawRoundedShape(int w, int h, float radius, float thickness, Color fill,
                              Color border) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    const float hx = static_cast<float>(w) / 2.0f;
    const float hy = static_cast<float>(h) / 2.0f;
    const float outerRadius = std::clamp(radius, 0.0f, std::min(hx, hy));
    // Taking the thickness off the radius keeps both arcs on the same centre, so the border is
    // equally wide round the corners.
    const float innerRadius = std::max(0.0f, outerRadius - thickness);
    auto* bytes = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < h; ++y) {
        Uint8* pixel = bytes + y * surface->pitch;
        const float py = static_cast<float>(y) + 0.5f - hy;
        for (int x = 0; x < w; ++x, pixel += 4) {
            const float px = static_cast<float>(x) + 0.5f - hx;
            const float shape = Coverage(RoundedDistance(px, py, hx, hy, outerRadius));
            const float inside =
                thickness > 0.0f
                    ? Coverage(RoundedDistance(px, py, hx - thickness, hy - thickness, innerRadius))
                    : shape;
            // The border's share of this pixel lies over the fill's.
            const float fillAlpha = inside * fill.a;
            const float borderAlpha = std::max(0.0f, shape - inside) * border.a;
            const float alpha = borderAlpha + fillAlpha * (1.0f - borderAlpha);
            const float channels[3][2] = {
                {fill.r, border.r}, {fill.g, border.g}, {fill.b, border.b}};
            for (int c = 0; c < 3; ++c) {
                // The surface holds colour not multiplied by alpha, so the blended sum is divided
                // by alpha again; a fully transparent pixel skips the division by zero.
                const float mixed = alpha > 0.0f
                                        ? (channels[c][1] * borderAlpha +
                                           channels[c][0] * fillAlpha * (1.0f - borderAlpha)) /
                                              alpha
                                        : 0.0f;
                pixel[c] = static_cast<Uint8>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255.0f));
            }
            pixel[3] = static_cast<Uint8>(std::lround(alpha * 255.0f));
        }
    }
    return surface;
}

}  // namespace

std::shared_ptr<Texture> MakeRoundedShape(int w, int h, float radius, float thickness, Color fill,
                                          Color border) {
    // Drawn again should the renderer ever need the pixels once more.
    return Texture::FromMaker(
        [=] { return DrawRoundedShape(w, h, radius, thickness, fill, border); });
}

}  // namespace engine

/*
 * Draws a widget tree into a surface in memory and reads single pixels back. Create makes the
 * surface first and then a software renderer that draws straight into it, with a Painter on top;
 * the destructor takes them down in reverse.
 */
#include "platform/render/OffscreenCanvas.h"

#include <SDL.h>

#include <cstring>

#include "platform/widgets/Widget.h"

namespace engine {

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::Create(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // Widgets keep canvas coordinates at other surface sizes: at 960x540 all is drawn at half
    // size. At() still counts surface pixels.
    SDL_RenderSetLogicalSize(renderer, static_cast<int>(kCanvasWidth),
                             static_cast<int>(kCanvasHeight));
    return std::unique_ptr<OffscreenCanvas>(new OffscreenCanvas(surface, renderer));
}

OffscreenCanvas::OffscreenCanvas(SDL_Surface* pixels, SDL_Renderer* sdlRenderer)
    : surface(pixels), renderer(sdlRenderer), painter(std::make_unique<Painter>(sdlRenderer)) {}

OffscreenCanvas::~OffscreenCanvas() {
    // The painter goes first, so that its renderer no longer counts as alive once SDL destroys it
    // and its textures.
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void OffscreenCanvas::Draw(const Widget& root) {
    painter->Clear(Color::Black());
    root.PaintTree(*painter, 1.0f);
    // SDL may batch draw calls; presenting carries them out, so the surface is complete for At().
    SDL_RenderPresent(renderer);
}

OffscreenCanvas::Pixel OffscreenCanvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) {
        return {0, 0, 0, 0};
    }
    // The pitch is a row's length in bytes and may be more than four times the width.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * 4, sizeof value);
    Pixel pixel{};
    SDL_GetRGBA(value, surface->format, &pixel.r, &pixel.g, &pixel.b, &pixel.a);
    return pixel;
}

}  // namespace engine

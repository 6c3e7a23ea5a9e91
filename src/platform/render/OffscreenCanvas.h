#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Geometry.h"
#include "platform/render/Painter.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class Widget;

// A 1920x1080 canvas in memory with SDL's software renderer: what tests draw
// on and read pixels back from, through the same Painter calls as the window.
class OffscreenCanvas {
public:
    struct Pixel {
        std::uint8_t r, g, b, a;
    };

    // Null when SDL cannot make the surface or renderer.
    static std::unique_ptr<OffscreenCanvas> Create(int width = static_cast<int>(kCanvasWidth),
                                                   int height = static_cast<int>(kCanvasHeight));
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // Clears to black and draws the tree.
    void Draw(const Widget& root);

    Painter& GetPainter() { return *painter; }
    Pixel At(int x, int y) const;
    SDL_Surface* Surface() const { return surface; }

private:
    OffscreenCanvas(SDL_Surface* surface, SDL_Renderer* renderer);

    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<Painter> painter;
};

}  // namespace engine

/*
 * Makes the SDL renderer for a window and gives it the canvas as its logical size.
 */
#include "platform/window/CanvasRenderer.h"

#include <SDL.h>

#include "platform/core/Geometry.h"

namespace engine {

SDL_Renderer* CreateCanvasRenderer(SDL_Window* window, bool softwareOnly) {
    SDL_Renderer* renderer = nullptr;
    if (!softwareOnly) {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    // Reached with null when software was asked for or the accelerated attempt failed.
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer != nullptr) {
        // SDL then reports mouse events in canvas units too.
        SDL_RenderSetLogicalSize(renderer, static_cast<int>(kCanvasWidth),
                                 static_cast<int>(kCanvasHeight));
    }
    return renderer;
}

}  // namespace engine

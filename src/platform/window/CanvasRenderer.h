#pragma once

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// A renderer for the window that draws the logical 1920x1080 canvas
// letterboxed into it: the GPU's, with vsync, unless `softwareOnly` or there
// is none; else SDL's software renderer. Null when neither can be made.
SDL_Renderer* CreateCanvasRenderer(SDL_Window* window, bool softwareOnly);

}  // namespace engine

#include "platform/capture/RendererCapture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Painter.h"
#include "platform/widgets/Widget.h"

namespace engine {

std::optional<RgbImage> RendererCapture::Capture(const Widget& root, int width, int height) {
    if (!CheckSize(width, height, log)) {
        return std::nullopt;
    }
    SDL_Renderer* renderer = painter.Native();
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    if (target == nullptr) {
        log.Error(std::string("画面を撮れません: ") + SDL_GetError());
        return std::nullopt;
    }
    SDL_Texture* screen = SDL_GetRenderTarget(renderer);
    std::optional<RgbImage> image;
    if (SDL_SetRenderTarget(renderer, target) == 0) {
        // A new target starts with its own pixel size as the canvas; the
        // screen's logical size, viewport and clip come back when it is reset.
        SDL_RenderSetLogicalSize(renderer, static_cast<int>(kCanvasWidth),
                                 static_cast<int>(kCanvasHeight));
        painter.Clear(Color::Black());
        root.PaintTree(painter, 1.0f);
        RgbImage pixels(width, height);
        const SDL_Rect whole{0, 0, width, height};
        if (SDL_RenderReadPixels(renderer, &whole, SDL_PIXELFORMAT_RGB24, pixels.bytes.data(),
                                 pixels.Pitch()) == 0) {
            image = std::move(pixels);
        }
    }
    const std::string failure = image ? std::string() : SDL_GetError();
    SDL_SetRenderTarget(renderer, screen);
    SDL_DestroyTexture(target);
    if (!image) {
        log.Error("画面を撮れません: " + failure);
    }
    return image;
}

// The canvas as the screen shows it, without the bars that letterbox it in a
// screen of another shape (a phone's, a resized window), which a picture of
// the game would otherwise carry.
ScreenCapture::Size RendererCapture::ScreenSize() const {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(painter.Native(), &width, &height) != 0 || width <= 0 ||
        height <= 0) {
        return {static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight)};
    }
    const double scale = std::min(width / static_cast<double>(kCanvasWidth),
                                  height / static_cast<double>(kCanvasHeight));
    return {std::max(1, static_cast<int>(std::lround(kCanvasWidth * scale))),
            std::max(1, static_cast<int>(std::lround(kCanvasHeight * scale)))};
}

}  // namespace engine

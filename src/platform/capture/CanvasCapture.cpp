/*
 * Renders a widget tree on a throwaway off-screen canvas and copies the pixels out as packed RGB,
 * keeping nothing between captures.
 */
#include "platform/capture/CanvasCapture.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/render/OffscreenCanvas.h"

namespace engine {

std::optional<RgbImage> CanvasCapture::Capture(const Widget& root, int width, int height) {
    if (!CheckSize(width, height, log)) {
        return std::nullopt;
    }
    const auto canvas = OffscreenCanvas::Create(width, height);
    if (canvas == nullptr) {
        log.Error(std::string("画面を撮れません: ") + SDL_GetError());
        return std::nullopt;
    }
    canvas->Draw(root);
    const SDL_Surface* surface = canvas->Surface();
    RgbImage image(width, height);
    // The source is described by the surface's own format and pitch, so the conversion also drops
    // any alpha and row padding: a picture 100 pixels wide comes out with exactly 300 bytes per
    // row.
    if (SDL_ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGB24, image.bytes.data(), image.Pitch()) != 0) {
        log.Error(std::string("画面を撮れません: ") + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

ScreenCapture::Size CanvasCapture::ScreenSize() const {
    return {static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight)};
}

}  // namespace engine

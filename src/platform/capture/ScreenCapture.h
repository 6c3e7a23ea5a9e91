#pragma once

#include <optional>

#include "platform/capture/RgbImage.h"

namespace engine {

class Log;
class Widget;

// Draws a widget tree once into an off-screen picture, through the same
// Painter calls that draw the screen, and reads it back. The 1920x1080
// canvas is scaled to the requested size (letterboxed if its shape differs).
// A capture that fails gives nothing and writes one error line.
class ScreenCapture {
public:
    struct Size {
        int width;
        int height;
    };

    virtual ~ScreenCapture() = default;

    virtual std::optional<RgbImage> Capture(const Widget& root, int width, int height) = 0;
    // The size of the screen in pixels: what a capture of "the screen" takes.
    virtual Size ScreenSize() const = 0;

protected:
    // Whether a picture of that size can be made; if not, says so in the log.
    static bool CheckSize(int width, int height, Log& log);
};

}  // namespace engine

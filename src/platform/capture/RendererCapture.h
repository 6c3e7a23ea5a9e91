#pragma once

#include "platform/capture/ScreenCapture.h"

namespace engine {

class Log;
class Painter;

// Captures on the renderer the screen is drawn with: the tree is drawn into a
// render-target texture of that renderer and read back, so pictures already
// uploaded for the screen are reused and the screen itself is left as it was.
class RendererCapture final : public ScreenCapture {
public:
    RendererCapture(Painter& screenPainter, Log& captureLog)
        : painter(screenPainter), log(captureLog) {}

    std::optional<RgbImage> Capture(const Widget& root, int width, int height) override;
    Size ScreenSize() const override;

private:
    Painter& painter;
    Log& log;
};

}  // namespace engine

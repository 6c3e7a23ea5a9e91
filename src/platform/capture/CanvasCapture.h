#pragma once

#include "platform/capture/ScreenCapture.h"

namespace engine {

class Log;

// Captures with no screen (headless runs and tests): each capture draws on a
// fresh off-screen canvas of the requested size. The screen is taken to be
// the 1920x1080 canvas itself.
class CanvasCapture final : public ScreenCapture {
public:
    explicit CanvasCapture(Log& captureLog) : log(captureLog) {}

    std::optional<RgbImage> Capture(const Widget& root, int width, int height) override;
    Size ScreenSize() const override;

private:
    Log& log;
};

}  // namespace engine

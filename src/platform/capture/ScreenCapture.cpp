#include "platform/capture/ScreenCapture.h"

#include <string>

#include "platform/core/Log.h"

namespace engine {

namespace {

// Far beyond any screen, and small enough that the pixels always fit in memory.
constexpr int kLargestSide = 16384;

}  // namespace

bool ScreenCapture::CheckSize(int width, int height, Log& log) {
    if (width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide) {
        return true;
    }
    log.Error("画面を撮れません: 大きさが不正です (" + std::to_string(width) + "x" +
              std::to_string(height) + ")");
    return false;
}

}  // namespace engine

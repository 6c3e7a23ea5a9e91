#pragma once

namespace engine {

// A size in pixels; a side of 0 sets no limit.
struct PixelSize {
    int width = 0;
    int height = 0;
};

}  // namespace engine

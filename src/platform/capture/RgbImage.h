#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/PixelSize.h"

namespace engine {

class Texture;

// A picture as captured from the screen: 8-bit red, green and blue, rows top
// to bottom with no padding, no alpha.
struct RgbImage {
    struct Pixel {
        std::uint8_t r, g, b;
        friend bool operator==(const Pixel&, const Pixel&) = default;
    };

    RgbImage() = default;
    // Black pixels; a negative size counts as 0.
    RgbImage(int w, int h);

    int Pitch() const { return width * 3; }
    // Whether the bytes hold exactly width x height pixels, at least one.
    bool IsWhole() const;
    // Black outside the picture.
    Pixel At(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

// The picture as a texture a raw image can show, shrunk to fit within
// `most` when it is larger; null when the picture is not whole or SDL cannot
// make the texture.
std::shared_ptr<Texture> ToTexture(const RgbImage& image, PixelSize most = {});

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/capture/RgbImage.h"
#include "platform/render/PixelSize.h"

namespace engine {

class Log;
class Texture;

// The picture as PNG bytes (8-bit RGB, no alpha); nothing, with `error`
// saying why, when it cannot be encoded.
std::optional<std::vector<std::uint8_t>> EncodePng(const RgbImage& image, std::string& error);

// Encodes the picture and puts it at `path` whole or not at all (see
// WriteFileAtomically). False, with one error line, when it cannot.
bool WritePng(const RgbImage& image, const std::filesystem::path& path, Log& log);

// Encodes the picture into the temporary file beside `path`, flushed, for
// PutTemporaryFileInPlace to rename later. False, with one error line, when
// it cannot.
bool WritePngToTemporaryFile(const RgbImage& image, const std::filesystem::path& path, Log& log);

// The sizes of picture a reader accepts, each side in [minSide, maxSide].
struct PictureBounds {
    int minSide = 1;
    int maxSide = 8192;
};

// Decodes a PNG file into a texture for a raw image, shrunk to fit within
// `most` when it is larger; null, with one error line, when the file is
// missing, is not a whole PNG, or its header gives a size outside `bounds`.
// The size is checked before anything is decoded, so a hostile header cannot
// make the game allocate its pixels.
std::shared_ptr<Texture> ReadPng(const std::filesystem::path& path, Log& log,
                                 PictureBounds bounds = {}, PixelSize most = {});

}  // namespace engine

/*
 * Turns RGB pictures into PNG files and PNG files into textures. Writing goes in stages: the
 * picture is encoded wholly in memory, the bytes go to a temporary file, and a rename puts that in
 * place, so a failed encoding touches no file. Reading takes the size from the header first and
 * decodes only if it is acceptable. Errors inside libpng jump back into Encode, which turns them
 * into false and a message.
 */
#include "platform/capture/PngFile.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/capture/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/render/PngPixels.h"
#include "platform/render/Texture.h"

namespace engine {

namespace {

// Fast deflate with the "up" filter: a screenshot of the story screen encodes
// in a fraction of the time of the default level, for a file about twice as
// large (still well under 100 KB for a typical frame).
constexpr int kCompressionLevel = 1;

// libpng hands over its output piece by piece; the io pointer is the vector given to
// png_set_write_fn.
void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The vector needs no flushing, but a null callback would make libpng fall back to its default,
// which treats the io pointer as a FILE.
void Flush(png_structp) {}

// libpng reports errors by longjmp; the message is kept for the caller.
void OnError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    *error = message;
    // An error handler must not return to libpng, so control goes to the setjmp in Encode.
    png_longjmp(png, 1);
}

// Dropped on purpose: without a handler libpng would print warnings to stderr.
void OnWarning(png_structp, png_const_charp) {}

// Everything with a destructor lives outside, so jumping back out of libpng
// skips nothing that needs cleaning up.
bool Encode(const RgbImage& image, std::vector<std::uint8_t>& out, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
    if (png == nullptr) {
        error = "cannot start the PNG encoder";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // setjmp gives 0 when first reached; a later libpng error arrives here again with a nonzero
    // value and takes the cleanup branch. Neither pointer is reassigned while encoding, so both
    // are still valid after the jump. A null info skips setjmp and frees only the write struct.
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &out, AppendToVector, Flush);
    png_set_compression_level(png, kCompressionLevel);
    // Each byte is stored as its difference from the one above, so a row equal to the previous one
    // becomes zeros, which compress well even at a fast level.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        png_write_row(png, image.bytes.data() + static_cast<std::size_t>(y) * image.Pitch());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

// The wholeness check comes first because Encode computes row pointers from the height and pitch
// without looking at the size of the bytes.
std::optional<std::vector<std::uint8_t>> EncodePng(const RgbImage& image, std::string& error) {
    if (!image.IsWhole()) {
        error = "the picture is empty or its pixels do not match its size";
        return std::nullopt;
    }
    std::vector<std::uint8_t> encoded;
    // Only a starting guess, an eighth of the raw size (777,600 bytes for 1920x1080); the vector
    // grows if the output is larger.
    encoded.reserve(static_cast<std::size_t>(image.height) * image.Pitch() / 8);
    if (!Encode(image, encoded, error)) {
        return std::nullopt;
    }
    return encoded;
}

bool WritePngToTemporaryFile(const RgbImage& image, const std::filesystem::path& path, Log& log) {
    std::string error;
    const auto encoded = EncodePng(image, error);
    if (!encoded) {
        log.Error("画像を保存できません: " + path.string() + " (" + error + ")");
        return false;
    }
    if (!WriteTemporaryFile(path, *encoded, error)) {
        log.Error("画像を保存できません: " + error);
        return false;
    }
    return true;
}

bool WritePng(const RgbImage& image, const std::filesystem::path& path, Log& log) {
    if (!WritePngToTemporaryFile(image, path, log)) {
        return false;
    }
    std::string error;
    if (!PutTemporaryFileInPlace(path, error)) {
        log.Error("画像を保存できません: " + error);
        // A failed rename leaves the temporary file behind, and nothing here will try it again.
        std::filesystem::remove(TemporaryPathOf(path));
        return false;
    }
    return true;
}

namespace {

// The width and height from a PNG's header: the signature, then the IHDR
// chunk, whose first eight bytes are the two sides, big-endian.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngHeaderSize(std::FILE* in) {
    // Bytes 0-7 are the signature, 8-11 the chunk length, 12-15 its type, 16-19 the width and
    // 20-23 the height; a shorter file is refused.
    std::array<std::uint8_t, 24> header{};
    if (std::fread(header.data(), 1, header.size(), in) != header.size()) {
        return std::nullopt;
    }
    constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(kSignature.begin(), kSignature.end(), header.begin()) ||
        std::string_view(reinterpret_cast<const char*>(header.data() + 12), 4) != "IHDR") {
        return std::nullopt;
    }
    // Each byte is widened to 32 bits before shifting, so the top one cannot reach a sign bit.
    // Bytes 00 00 07 80 give 7 * 256 + 128 = 1920.
    const auto bigEndian = [&header](std::size_t at) {
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
    };
    return std::pair{bigEndian(16), bigEndian(20)};
}

// Compared as unsigned, so a huge side from the header stays huge instead of turning negative.
// Both limits are included.
bool Within(std::uint32_t side, PictureBounds bounds) {
    return side >= static_cast<std::uint32_t>(bounds.minSide) &&
           side <= static_cast<std::uint32_t>(bounds.maxSide);
}

}  // namespace

std::shared_ptr<Texture> ReadPng(const std::filesystem::path& path, Log& log, PictureBounds bounds,
                                 PixelSize most) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> in(std::fopen(path.c_str(), "rb"),
                                                                &std::fclose);
    if (in == nullptr) {
        log.Error("画像を読み込めません: " + path.string() + " (" + std::strerror(errno) + ")");
        return nullptr;
    }
    const auto size = PngHeaderSize(in.get());
    if (!size) {
        log.Error("画像を読み込めません: " + path.string() + " (PNG ではありません)");
        return nullptr;
    }
    if (!Within(size->first, bounds) || !Within(size->second, bounds)) {
        log.Error("画像を読み込めません: " + path.string() + " (大きさ " +
                  std::to_string(size->first) + "x" + std::to_string(size->second) +
                  " は受け付けません)");
        return nullptr;
    }
    // Decoded from the same open file: the picture is the one whose size was checked.
    std::rewind(in.get());
    SDL_Surface* decoded = DecodePngStreamToRgba(in.get());
    if (decoded == nullptr) {
        log.Error("画像を読み込めません: " + path.string() + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    auto texture = Texture::FromSurface(decoded, most);
    if (texture == nullptr) {
        log.Error("画像を読み込めません: " + path.string() + " (" + SDL_GetError() + ")");
    }
    return texture;
}

}  // namespace engine

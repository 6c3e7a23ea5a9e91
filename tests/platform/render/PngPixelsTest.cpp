/*
 * Checks the PNG decoder against SDL_image, pixel by pixel, and on input that is no whole PNG.
 * PngOf builds small files in memory with libpng, and ThroughSdlImage gives the reference decode.
 * Each kind of file is decoded twice, from memory and from a stream on disk, and both results must
 * match the reference. Surfaces returned by either side are freed by the test.
 */
#include "platform/render/PngPixels.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/render/ImageLibrary.h"
#include "support/TempDir.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A 7x5 PNG file of that libpng format (RGB, RGBA or an RGB palette) with
// a different colour, and alpha where there is one, in every pixel.
Bytes PngOf(png_uint_32 format) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 7;
    image.height = 5;
    image.format = format;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    const unsigned char palette[4 * 3] = {10, 20, 30, 200, 0, 0, 0, 90, 0, 7, 7, 250};
    // The channel count is 3 for RGB, 4 for RGBA and 1 for a palette picture, whose pixels are
    // single indexes.
    const unsigned channels = PNG_IMAGE_PIXEL_CHANNELS(format);
    for (unsigned y = 0; y < image.height; ++y) {
        for (unsigned x = 0; x < image.width; ++x) {
            unsigned char* pixel = &pixels[(y * image.width + x) * channels];
            if ((format & PNG_FORMAT_FLAG_COLORMAP) != 0) {
                // The index stays within the four palette entries. For example, x = 5 and y = 2
                // give 7 % 4 = 3, the colour 7, 7, 250.
                pixel[0] = static_cast<unsigned char>((x + y) % 4);
                continue;
            }
            // The sums may pass 255 and wrap: x = 6 and y = 4 give 266, stored as 10. For RGB the
            // copy below takes three values and leaves the alpha out.
            const unsigned char values[4] = {static_cast<unsigned char>(x * 37 + y * 11),
                                             static_cast<unsigned char>(255 - x * 37 - y * 11),
                                             static_cast<unsigned char>(y * 50),
                                             static_cast<unsigned char>(40 + x * 30)};
            std::memcpy(pixel, values, channels);
        }
    }
    if ((format & PNG_FORMAT_FLAG_COLORMAP) != 0) {
        // libpng has to know how many palette entries to write, so this is set before the size is
        // asked for.
        image.colormap_entries = 4;
    }
    png_alloc_size_t size = 0;
    // This is a macro that takes the addresses of image and size itself, unlike the call below. It
    // gives the room needed; the second call writes the file and sets size to the bytes used, and
    // the buffer is trimmed to that. The row stride of 0 means rows without padding.
    EXPECT_NE(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, palette), 0);
    Bytes png(size);
    EXPECT_NE(png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, palette), 0)
        << image.message;
    png.resize(size);
    return png;
}

// SDL_image's decode of the bytes, converted to RGBA32.
SDL_Surface* ThroughSdlImage(const Bytes& png) {
    const engine::ImageLoader load = engine::LoadImageLibrary();
    EXPECT_NE(load, nullptr) << SDL_GetError();
    // The stream reads straight from the vector without a copy, so png has to outlive the load.
    SDL_Surface* loaded =
        load != nullptr ? load(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1)
                        : nullptr;
    SDL_Surface* rgba =
        loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // Freeing a null surface does nothing, so a failed load needs no branch here. The caller then
    // gets null.
    SDL_FreeSurface(loaded);
    return rgba;
}

TEST(PngPixels, DecodesEveryKindOfPngToThePixelsSdlImageGivesInRgba) {
    const testing_support::TempDir dir;
    const std::pair<png_uint_32, const char*> kinds[] = {
        {PNG_FORMAT_RGB, "RGB"}, {PNG_FORMAT_RGBA, "RGBA"}, {PNG_FORMAT_RGB_COLORMAP, "palette"}};
    for (const auto& [kind, name] : kinds) {
        const Bytes png = PngOf(kind);
        ASSERT_TRUE(engine::LooksLikePng(png.data(), png.size())) << name;
        const auto path = dir / "picture.png";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is opened for reading.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<long>(png.size()));

        SDL_Surface* theirs = ThroughSdlImage(png);
        ASSERT_NE(theirs, nullptr) << name;
        std::FILE* file = std::fopen(path.c_str(), "rb");
        ASSERT_NE(file, nullptr);
        SDL_Surface* fromFile = engine::DecodePngStreamToRgba(file);
        std::fclose(file);
        for (SDL_Surface* ours : {engine::DecodePngToRgba(png.data(), png.size()), fromFile}) {
            ASSERT_NE(ours, nullptr) << name << ": " << SDL_GetError();
            EXPECT_EQ(ours->format->format, SDL_PIXELFORMAT_RGBA32);
            ASSERT_EQ(ours->w, theirs->w);
            ASSERT_EQ(ours->h, theirs->h);
            for (int y = 0; y < ours->h; ++y) {
                // Rows are compared one at a time because the two surfaces may pad them
                // differently. Only the 7 * 4 = 28 bytes of pixels in a row count.
                EXPECT_EQ(std::memcmp(static_cast<Uint8*>(ours->pixels) + y * ours->pitch,
                                      static_cast<Uint8*>(theirs->pixels) + y * theirs->pitch,
                                      static_cast<std::size_t>(ours->w) * 4),
                          0)
                    << name << ", row " << y;
            }
            SDL_FreeSurface(ours);
        }
        SDL_FreeSurface(theirs);
    }
}

TEST(PngPixels, AFileThatIsNotAWholePngGivesNothingAndSaysWhy) {
    const Bytes whole = PngOf(PNG_FORMAT_RGB);
    const Bytes cut(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
    Bytes garbled = whole;
    garbled[garbled.size() / 2] ^= 0xFF;  // breaks the image data's checksum
    const Bytes notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0};

    EXPECT_FALSE(engine::LooksLikePng(notPng.data(), notPng.size()));
    EXPECT_FALSE(engine::LooksLikePng(whole.data(), 4)) << "too short to tell";
    // The list type is spelled out because garbled is not const, so the three pointers have
    // different types and none could be deduced.
    for (const Bytes* bytes : std::initializer_list<const Bytes*>{&cut, &garbled, &notPng}) {
        // Clearing the error each time makes sure the message checked below was set by this decode
        // and not by an earlier one.
        SDL_ClearError();
        EXPECT_EQ(engine::DecodePngToRgba(bytes->data(), bytes->size()), nullptr);
        EXPECT_STRNE(SDL_GetError(), "");
    }
}

}  // namespace

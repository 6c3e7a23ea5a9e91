#include "platform/render/PngPixels.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/TempDir.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A small picture in `format` with a different colour (and, where the format
// has one, alpha) in every pixel, written as a PNG file and read back.
Bytes PngOf(std::uint32_t format, const testing_support::TempDir& dir) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 0, format);
    EXPECT_NE(surface, nullptr) << SDL_GetError();
    if (surface == nullptr) {
        return {};
    }
    if (surface->format->palette != nullptr) {
        const SDL_Color colours[4] = {
            {10, 20, 30, 255}, {200, 0, 0, 255}, {0, 90, 0, 255}, {7, 7, 250, 255}};
        SDL_SetPaletteColors(surface->format->palette, colours, 0, 4);
    }
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            const auto value = static_cast<Uint8>(x * 37 + y * 11);
            const Uint32 pixel =
                surface->format->palette != nullptr
                    ? static_cast<Uint32>((x + y) % 4)
                    : SDL_MapRGBA(surface->format, value, static_cast<Uint8>(255 - value),
                                  static_cast<Uint8>(y * 50), static_cast<Uint8>(40 + x * 30));
            auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
            std::memcpy(row + x * surface->format->BytesPerPixel, &pixel,
                        surface->format->BytesPerPixel);
        }
    }
    const auto path = dir / "picture.png";
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PngPixels, DecodesEveryKindOfPngToThePixelsSdlImageGivesInRgba) {
    const testing_support::TempDir dir;
    const std::uint32_t kinds[] = {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_RGBA32,
                                   SDL_PIXELFORMAT_INDEX8};
    for (const std::uint32_t kind : kinds) {
        const Bytes png = PngOf(kind, dir);
        ASSERT_TRUE(engine::LooksLikePng(png.data(), png.size())) << SDL_GetPixelFormatName(kind);

        SDL_Surface* ours = engine::DecodePngToRgba(png.data(), png.size());
        ASSERT_NE(ours, nullptr) << SDL_GetError();
        SDL_Surface* loaded =
            IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* theirs = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(theirs, nullptr);

        EXPECT_EQ(ours->format->format, SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(ours->w, theirs->w);
        ASSERT_EQ(ours->h, theirs->h);
        for (int y = 0; y < ours->h; ++y) {
            EXPECT_EQ(std::memcmp(static_cast<Uint8*>(ours->pixels) + y * ours->pitch,
                                  static_cast<Uint8*>(theirs->pixels) + y * theirs->pitch,
                                  static_cast<std::size_t>(ours->w) * 4),
                      0)
                << SDL_GetPixelFormatName(kind) << ", row " << y;
        }
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
    }
}

TEST(PngPixels, AFileThatIsNotAWholePngGivesNothingAndSaysWhy) {
    const testing_support::TempDir dir;
    const Bytes whole = PngOf(SDL_PIXELFORMAT_RGB24, dir);
    const Bytes cut(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
    Bytes garbled = whole;
    garbled[garbled.size() / 2] ^= 0xFF;  // breaks the image data's checksum
    const Bytes notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0};

    EXPECT_FALSE(engine::LooksLikePng(notPng.data(), notPng.size()));
    EXPECT_FALSE(engine::LooksLikePng(whole.data(), 4)) << "too short to tell";
    for (const Bytes* bytes : std::initializer_list<const Bytes*>{&cut, &garbled, &notPng}) {
        SDL_ClearError();
        EXPECT_EQ(engine::DecodePngToRgba(bytes->data(), bytes->size()), nullptr);
        EXPECT_STRNE(SDL_GetError(), "");
    }
}

}  // namespace

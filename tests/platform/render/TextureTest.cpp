/*
 * Checks when a texture gives up its pixels and how it gets them back. A texture that can be
 * rebuilt, from a file or a maker function, drops them once a canvas has drawn it and restores
 * them when Pixels or Tinted needs them. One made from a bare surface keeps them. The tests draw
 * through a small widget tree, ask HoldsPixels, and compare the bytes before and after.
 */
#include "platform/render/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/OffscreenCanvas.h"
#include "platform/widgets/Image.h"
#include "support/SceneHarness.h"

namespace {

std::string DotPath() {
    return (testing_support::FixtureAssets() / "Images/Test/Dot.png").string();
}

// Copies the w * 4 bytes of each row and steps by the pitch, so row padding does not enter the
// comparison. The surface must have four bytes per pixel.
std::vector<unsigned char> Bytes(const SDL_Surface* surface) {
    std::vector<unsigned char> bytes;
    const auto* row = static_cast<const unsigned char*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
        bytes.insert(bytes.end(), row, row + surface->w * 4);
    }
    return bytes;
}

// The tree lasts for this one call, so its share of the picture is given back on return. The image
// covers 400 by 200 from the top left corner, which includes the point 50, 50 that a test samples.
void Draw(engine::OffscreenCanvas& canvas, std::shared_ptr<const engine::Texture> picture,
          engine::Color tint) {
    engine::Widget root{"root"};
    root.SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
    auto& image = root.Add<engine::Image>("image");
    image.SetRect(engine::Anchor::TopLeft, 0, 0, 400, 200);
    image.SetPicture(std::move(picture));
    image.SetColor(tint);
    canvas.Draw(root);
}

// A picture read from a file keeps only the renderer's copy once drawn, and
// its pixels, plain or tinted, come back exactly as first decoded when they
// are wanted again (by a renderer that has none, or for a new tint).
TEST(TextureTest, AFilePictureLetsItsPixelsGoOnceDrawnAndGetsTheSameOnesBack) {
    std::string error;
    // This second texture of the same file is never drawn; it supplies the bytes that the drawn
    // one has to reproduce.
    const auto reference = engine::Texture::FromFile(DotPath(), error);
    const auto picture = engine::Texture::FromFile(DotPath(), error);
    ASSERT_NE(picture, nullptr) << error;
    const std::vector<unsigned char> decoded = Bytes(reference->Pixels());
    const std::vector<unsigned char> tintedFirst = Bytes(reference->Tinted(128, 64, 255).Pixels());

    auto first = engine::OffscreenCanvas::Create();
    auto second = engine::OffscreenCanvas::Create();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Draw(*first, picture, engine::Color::White());
    EXPECT_FALSE(picture->HoldsPixels());
    Draw(*second, picture, engine::Color::White());
    EXPECT_FALSE(picture->HoldsPixels()) << "decoded again for the second renderer, then let go";
    EXPECT_EQ(first->At(50, 50).r, second->At(50, 50).r);
    EXPECT_EQ(Bytes(picture->Pixels()), decoded);

    // Pixels was called just above, and still the picture must hold none after the tint is made.
    const engine::Texture& tinted = picture->Tinted(128, 64, 255);
    EXPECT_FALSE(picture->HoldsPixels()) << "the tint was all they were decoded for";
    EXPECT_EQ(Bytes(tinted.Pixels()), tintedFirst);
    const engine::Texture& tintOfTint = tinted.Tinted(255, 0, 0);
    EXPECT_FALSE(tinted.HoldsPixels()) << "a tint of the copy lets the copy's pixels go";
    // Tints multiply: 128, 64, 255 followed by 255, 0, 0 gives 128, 0, 0. The tint of a tint must
    // therefore equal that single tint of the file's picture.
    EXPECT_EQ(Bytes(tintOfTint.Pixels()), Bytes(reference->Tinted(128, 0, 0).Pixels()));
    // The tinted copy has dropped its pixels by now, so they have to be built again with the tint
    // applied, not come back plain.
    EXPECT_EQ(Bytes(tinted.Pixels()), tintedFirst) << "made again with its tint";
}

// A picture drawn by a function (a panel's rounded shape) is drawn again
// when its pixels are wanted after an upload.
TEST(TextureTest, APictureFromAMakerIsMadeAgainWhenItsPixelsAreWanted) {
    int made = 0;
    const auto picture = engine::Texture::FromMaker([&made] {
        // Counts the runs of the maker. Creating the texture, reading its pixels and drawing it
        // take one run in all, and reading the pixels after the draw takes the second.
        ++made;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
        return surface;
    });
    ASSERT_NE(picture, nullptr);
    const std::vector<unsigned char> first = Bytes(picture->Pixels());
    auto canvas = engine::OffscreenCanvas::Create();
    ASSERT_NE(canvas, nullptr);
    Draw(*canvas, picture, engine::Color::White());
    EXPECT_FALSE(picture->HoldsPixels());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Bytes(picture->Pixels()), first);
    EXPECT_EQ(made, 2);
    // A maker that returns no surface yields a null texture, so callers can test the result.
    EXPECT_EQ(engine::Texture::FromMaker([] { return static_cast<SDL_Surface*>(nullptr); }),
              nullptr);
}

TEST(TextureTest, APictureMadeInMemoryKeepsItsPixels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
    const auto picture = engine::Texture::FromSurface(surface);
    auto canvas = engine::OffscreenCanvas::Create();
    ASSERT_NE(canvas, nullptr);
    Draw(*canvas, picture, engine::Color::White());
    EXPECT_TRUE(picture->HoldsPixels()) << "there is nothing to decode it again from";
}

}  // namespace

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/OffscreenCanvas.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Image.h"

namespace {

// An opaque picture, red on its left half and blue on its right.
std::shared_ptr<engine::Texture> HalfAndHalf(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect left{0, 0, width / 2, height};
    const SDL_Rect right{width / 2, 0, width - width / 2, height};
    SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    SDL_FillRect(surface, &right, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    return engine::Texture::FromSurface(surface);
}

// A tree that shows one picture over the whole canvas.
struct FullScreen {
    explicit FullScreen(std::shared_ptr<const engine::Texture> picture) {
        root.SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
        image = &root.Add<engine::Image>("image");
        image->SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
        image->SetPicture(std::move(picture));
    }
    engine::Widget root{"root"};
    engine::Image* image = nullptr;
};

engine::PixelSize UploadedSize(engine::Painter& painter, const engine::Texture& picture,
                               engine::PixelSize drawn) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(painter.Upload(picture, drawn), nullptr, nullptr, &width, &height);
    return {width, height};
}

// A full-screen picture in a window smaller than the canvas is held at the
// window's size and still fills it; drawn larger later, it is held whole.
TEST(PainterUpload, ALargePictureIsHeldAtTheSizeItIsDrawnUntilItIsDrawnLarger) {
    auto canvas = engine::OffscreenCanvas::Create(960, 540);
    ASSERT_NE(canvas, nullptr);
    const auto picture = HalfAndHalf(1920, 1080);
    FullScreen tree(picture);
    engine::Image& image = *tree.image;
    canvas->Draw(tree.root);

    const engine::PixelSize held = UploadedSize(canvas->GetPainter(), *picture, {960, 540});
    EXPECT_EQ(held.width, 960);
    EXPECT_EQ(held.height, 540);
    EXPECT_EQ(canvas->At(100, 270).r, 255);
    EXPECT_EQ(canvas->At(860, 270).b, 255);

    image.SetRect(engine::Anchor::TopLeft, 0, 0, 3840, 2160);
    canvas->Draw(tree.root);
    const engine::PixelSize whole = UploadedSize(canvas->GetPainter(), *picture, {1920, 1080});
    EXPECT_EQ(whole.width, 1920);
    EXPECT_EQ(whole.height, 1080);
    EXPECT_EQ(canvas->At(100, 270).r, 255);
}

// Small pictures (glyphs, icons) and parts of pictures are held whole.
TEST(PainterUpload, ASmallPictureIsHeldWhole) {
    auto canvas = engine::OffscreenCanvas::Create(960, 540);
    ASSERT_NE(canvas, nullptr);
    const auto icon = HalfAndHalf(128, 128);
    const engine::PixelSize held = UploadedSize(canvas->GetPainter(), *icon, {64, 64});
    EXPECT_EQ(held.width, 128);
    EXPECT_EQ(held.height, 128);
}

// A copy readied ahead for the size a picture is first drawn at is what that
// draw shows; one readied for another size is let go and the picture drawn
// from its own pixels. The pixels are painted green after readying, so the
// canvas tells which was used.
TEST(PainterUpload, AFirstDrawUsesTheCopyReadiedAheadOnlyIfItFits) {
    struct Case {
        engine::PixelSize readiedFor;
        bool drawnFromTheCopy;
    };
    for (const Case& c : {Case{{960, 540}, true}, Case{{640, 360}, false}}) {
        auto canvas = engine::OffscreenCanvas::Create(960, 540);
        ASSERT_NE(canvas, nullptr);
        const auto picture = HalfAndHalf(1920, 1080);
        picture->PrepareUpload(c.readiedFor, canvas->GetPainter().WindowFormat());
        SDL_Surface* own = picture->Pixels();
        SDL_FillRect(own, nullptr, SDL_MapRGBA(own->format, 0, 255, 0, 255));

        FullScreen tree(picture);
        canvas->Draw(tree.root);
        EXPECT_EQ(canvas->At(100, 270).r, c.drawnFromTheCopy ? 255 : 0) << c.readiedFor.width;
        EXPECT_EQ(canvas->At(100, 270).g, c.drawnFromTheCopy ? 0 : 255) << c.readiedFor.width;
        EXPECT_EQ(UploadedSize(canvas->GetPainter(), *picture, {960, 540}).width, 960);
    }
}

}  // namespace

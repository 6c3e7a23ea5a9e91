/*
 * Draws small widget trees onto an offscreen canvas and compares single pixels with colours worked
 * out by hand, covering mirroring, tint, nested alpha, letterboxing, hiding and clipping. The
 * fixture supplies a canvas and a root that fills it; each test adds widgets, draws once and
 * samples points well inside or just beside the areas in question. Places where nothing is drawn
 * read as black. The last test looks at no pixels but at the dirty mark that changes leave on the
 * tree.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/OffscreenCanvas.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/GroupFader.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/StageSprite.h"

namespace {

using engine::Anchor;
using engine::Color;
using Pixel = engine::OffscreenCanvas::Pixel;

// A 100x100 picture, red on its left half and blue on its right.
std::shared_ptr<engine::Texture> RedBluePicture() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect left{0, 0, 50, 100};
    const SDL_Rect right{50, 0, 50, 100};
    SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    SDL_FillRect(surface, &right, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    return engine::Texture::FromSurface(surface);
}

::testing::AssertionResult Near(Pixel p, int r, int g, int b, int tolerance = 3) {
    // Alpha is not compared. The tolerance absorbs rounding in blending: half of 255 is 127.5,
    // which may come out as 127 or 128.
    if (std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
        std::abs(p.b - b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << int(p.r) << "," << int(p.g) << "," << int(p.b) << ") is not near (" << r
           << "," << g << "," << b << ")";
}

struct WidgetDrawingTest : ::testing::Test {
    // Members are destroyed in reverse order, so the root and its widgets go before the canvas.
    // Keep the canvas declared first.
    std::unique_ptr<engine::OffscreenCanvas> canvas = engine::OffscreenCanvas::Create();
    engine::Widget root{"root"};
    void SetUp() override {
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
        // use the canvas without checking it again.
        ASSERT_NE(canvas, nullptr);
        root.SetRect(Anchor::Fill, 0, 0, 0, 0);
    }
};

TEST_F(WidgetDrawingTest, ANegativeXScaleMirrorsAStageSpriteAndItsTintMultiplies) {
    auto& plain = root.Add<engine::StageSprite>("plain");
    plain.SetRect(Anchor::TopLeft, 0, 0, 200, 200);
    plain.SetPicture(RedBluePicture());
    auto& mirrored = root.Add<engine::StageSprite>("mirrored");
    mirrored.SetRect(Anchor::TopLeft, 400, 0, 200, 200);
    mirrored.SetPicture(RedBluePicture());
    // The sprite flips about its own middle, x = 500, and stays within 400 to 600. The sample at
    // 420 therefore shows what would be at 580 unflipped, the blue half, and the tint of 0.5 turns
    // 255 into 128.
    mirrored.SetLocalScale({-1.0f, 1.0f});
    mirrored.SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    canvas->Draw(root);

    EXPECT_TRUE(Near(canvas->At(20, 100), 255, 0, 0));
    EXPECT_TRUE(Near(canvas->At(180, 100), 0, 0, 255));
    EXPECT_TRUE(Near(canvas->At(420, 100), 0, 0, 128));
    EXPECT_TRUE(Near(canvas->At(580, 100), 128, 0, 0));
}

TEST_F(WidgetDrawingTest, ImageAlphaAndAGroupFaderMultiplyIntoEverythingUnderThem) {
    auto& backdrop = root.Add<engine::Image>("backdrop");
    backdrop.SetRect(Anchor::Fill, 0, 0, 0, 0);
    backdrop.SetColor(Color::White());
    auto& overlay = root.Add<engine::Image>("overlay");
    overlay.SetRect(Anchor::TopLeft, 0, 0, 100, 100);
    overlay.SetColor({0, 0, 0, 0.5f});
    auto& fader = root.Add<engine::GroupFader>("fader");
    fader.SetRect(Anchor::TopLeft, 200, 0, 400, 100);
    fader.SetAlpha(0.5f);
    auto& inner = fader.Add<engine::GroupFader>("inner");
    inner.SetRect(Anchor::Fill, 0, 0, 0, 0);
    inner.SetAlpha(0.5f);
    auto& outerChild = fader.Add<engine::Image>("outerChild");
    outerChild.SetRect(Anchor::TopLeft, 0, 0, 100, 100);
    outerChild.SetColor(Color::Black());
    auto& innerChild = inner.Add<engine::Image>("innerChild");
    // The position is relative to the inner fader, which fills the outer one at x = 200, so this
    // square covers 400 to 500 on the canvas.
    innerChild.SetRect(Anchor::TopLeft, 200, 0, 100, 100);
    innerChild.SetColor(Color::Black());
    canvas->Draw(root);

    EXPECT_TRUE(Near(canvas->At(50, 50), 128, 128, 128));
    EXPECT_TRUE(Near(canvas->At(250, 50), 128, 128, 128));
    // Two faders of 0.5 leave the black square an alpha of 0.25, so the white behind it keeps
    // three quarters: 255 * 0.75 = 191.
    EXPECT_TRUE(Near(canvas->At(450, 50), 191, 191, 191));
    EXPECT_TRUE(Near(canvas->At(150, 50), 255, 255, 255));
}

TEST_F(WidgetDrawingTest, TheCanvasIsLetterboxedIntoAFourByThreeSurface) {
    auto narrow = engine::OffscreenCanvas::Create(1440, 1080);
    ASSERT_NE(narrow, nullptr);
    auto& white = root.Add<engine::Image>("white");
    white.SetRect(Anchor::Fill, 0, 0, 0, 0);
    white.SetColor(Color::White());
    narrow->Draw(root);
    // 1920x1080 scaled to 1440x810 leaves bars of 135 pixels above and below.
    EXPECT_TRUE(Near(narrow->At(720, 60), 0, 0, 0));
    EXPECT_TRUE(Near(narrow->At(720, 1020), 0, 0, 0));
    // The picture covers y from 135 to 945, so 140 and 940 lie just inside its edges. The samples
    // at x = 5 and 1435 show that there are no bars at the sides.
    EXPECT_TRUE(Near(narrow->At(720, 140), 255, 255, 255));
    EXPECT_TRUE(Near(narrow->At(5, 540), 255, 255, 255));
    EXPECT_TRUE(Near(narrow->At(1435, 940), 255, 255, 255));
}

TEST_F(WidgetDrawingTest, HiddenWidgetsAndTheirChildrenAreNotDrawnAndScrollViewsClip) {
    auto& panel = root.Add<engine::Panel>("panel");
    panel.SetRect(Anchor::TopLeft, 0, 0, 100, 100);
    panel.SetColor({1, 0, 0, 1});
    auto& child = panel.Add<engine::Image>("child");
    // The child lies outside its parent's 100 by 100 area and keeps the default white, so it would
    // show at (250, 50) if hiding the panel did not reach it.
    child.SetRect(Anchor::TopLeft, 200, 0, 100, 100);
    panel.SetShown(false);

    auto& view = root.Add<engine::ScrollView>("view");
    view.SetRect(Anchor::TopLeft, 0, 300, 300, 100);
    auto& entry = view.Content().Add<engine::Image>("entry");
    // The entry is 400 high in a view of 100 and would reach y = 700 unclipped. The sample at 450
    // would then be green.
    entry.SetRect(Anchor::TopLeft, 0, 0, 300, 400);
    entry.SetColor({0, 1, 0, 1});
    canvas->Draw(root);

    EXPECT_TRUE(Near(canvas->At(50, 50), 0, 0, 0));
    EXPECT_TRUE(Near(canvas->At(250, 50), 0, 0, 0));
    EXPECT_TRUE(Near(canvas->At(150, 350), 0, 255, 0));
    EXPECT_TRUE(Near(canvas->At(150, 450), 0, 0, 0)) << "content below the view is cut off";
}

TEST_F(WidgetDrawingTest, DrawingMarksNothingButChangesMarkTheTreeDirty) {
    auto& image = root.Add<engine::Image>("image");
    // Taking the mark also clears it, so each check below sees just what happened since the one
    // before.
    EXPECT_TRUE(root.TakeDirty());
    canvas->Draw(root);
    EXPECT_FALSE(root.TakeDirty());
    image.SetColor(Color::White());  // the colour it already had
    EXPECT_FALSE(root.TakeDirty());
    // The change is made on a child, yet the mark is read at the root.
    image.SetAlpha(0.5f);
    EXPECT_TRUE(root.TakeDirty());
}

}  // namespace

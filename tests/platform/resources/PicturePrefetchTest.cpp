/*
 * Checks pictures decoded ahead of the moment a scene asks for them. A prefetch is built from a
 * list of names, and Take moves one finished result out by name, so a second Take of that name
 * finds nothing. The tests read the results directly, then through a sprite cache given the
 * prefetch as its source, and last through an image widget painted on an offscreen canvas.
 * PrepareFor has to run before Take for a picture to have its scaled copy made for the canvas.
 */
#include "platform/resources/PicturePrefetch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SpriteCache.h"
#include "platform/widgets/Image.h"
#include "support/SceneHarness.h"

namespace {

TEST(PicturePrefetch, EachPictureIsHandedOutOnceAsTheSceneWouldHaveDecodedIt) {
    engine::Log log;
    const engine::Resources resources(testing_support::FixtureAssets(), log);
    engine::PicturePrefetch prefetch(
        resources, {"Images/Test/Dot", "Images/Test/Absent", "Images/Test/Broken"});

    // Taken in another order than requested, since results are matched by name. A damaged file
    // still gives a result: no picture, but the path that was found and an error text.
    const auto broken = prefetch.Take("Images/Test/Broken");
    ASSERT_TRUE(broken.has_value());
    EXPECT_EQ(broken->picture, nullptr);
    EXPECT_FALSE(broken->path.empty());
    EXPECT_FALSE(broken->error.empty());

    const auto dot = prefetch.Take("Images/Test/Dot");
    ASSERT_TRUE(dot.has_value());
    ASSERT_NE(dot->picture, nullptr);
    EXPECT_EQ(dot->picture->Width(), 4);

    // An empty path is what tells a missing file from a damaged one; both have a null picture.
    const auto absent = prefetch.Take("Images/Test/Absent");
    ASSERT_TRUE(absent.has_value());
    EXPECT_EQ(absent->picture, nullptr);
    EXPECT_TRUE(absent->path.empty());

    EXPECT_FALSE(prefetch.Take("Images/Test/Dot").has_value()) << "handed out once";
    EXPECT_FALSE(prefetch.Take("Images/Test/Other").has_value()) << "never asked for";
}

// The cache takes a prefetched picture in place of decoding it, and reports
// a damaged one with the same single line.
TEST(PicturePrefetch, TheSceneCacheTakesPrefetchedPicturesAndReportsDamagedOnesOnce) {
    engine::Log log;
    int errors = 0;
    log.Subscribe(
        [&](const engine::LogLine& line) { errors += line.level == engine::LogLevel::Error; });
    const engine::Resources resources(testing_support::FixtureAssets(), log);
    engine::PicturePrefetch prefetch(resources, {"Images/Test/Dot", "Images/Test/Broken"});
    engine::SpriteCache cache(resources, log, &prefetch);

    const auto dot = cache.Load("Images/Test/Dot");
    ASSERT_NE(dot, nullptr);
    // The same pointer comes back because dot still holds the picture.
    EXPECT_EQ(cache.Load("Images/Test/Dot"), dot);
    EXPECT_EQ(cache.Load("Images/Test/Broken"), nullptr);
    EXPECT_EQ(cache.Load("Images/Test/Broken"), nullptr);
    EXPECT_EQ(errors, 1);
    // Nothing is left to take, which shows that the cache consumed the prefetched result and did
    // not decode the file itself.
    EXPECT_FALSE(prefetch.Take("Images/Test/Dot").has_value());
}

// Readied for a canvas drawn at half size, a full-screen picture's first
// draw there is made from the copy readied ahead: pixels changed since do
// not show.
TEST(PicturePrefetch, APictureReadiedForTheWindowIsDrawnFromTheCopyMadeAhead) {
    engine::Log log;
    const engine::Resources resources(YONKAI_GAME_ASSETS, log);
    const auto canvas = engine::OffscreenCanvas::Create(960, 540);  // the canvas at half size
    ASSERT_NE(canvas, nullptr);
    struct Case {
        const char* what;
        std::optional<engine::Vec2> expectedScale;
    };
    // Without an expected scale, no shrinking can happen before the canvas is known. The third
    // case guesses 0.25 where the canvas needs 0.5, so the wrong guess must not keep the picture
    // from being readied.
    const Case cases[] = {
        {"no scale known before the window", std::nullopt},
        {"shrunk ahead for the scale the window has", engine::Vec2{0.5f, 0.5f}},
        {"shrunk ahead for a scale the window does not have", engine::Vec2{0.25f, 0.25f}},
    };
    for (const Case& c : cases) {
        engine::PicturePrefetch prefetch(resources, {"Images/Screens/Title"}, c.expectedScale);
        prefetch.PrepareFor(canvas->GetPainter());
        prefetch.PrepareFor(canvas->GetPainter());  // the first call is the one that counts

        const auto title = prefetch.Take("Images/Screens/Title");
        ASSERT_TRUE(title.has_value()) << c.what;
        ASSERT_NE(title->picture, nullptr) << c.what;
        // Painted over after readying: the canvas shows which pixels were drawn.
        SDL_Surface* own = title->picture->Pixels();
        // Solid green acts as a marker: if the draw went back to these pixels, the middle of the
        // canvas, (480, 270) of 960 by 540, would be exactly (0, 255, 0).
        SDL_FillRect(own, nullptr, SDL_MapRGBA(own->format, 0, 255, 0, 255));

        engine::Widget root{"root"};
        root.SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
        auto& image = root.Add<engine::Image>("art");
        image.SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
        image.SetPicture(title->picture);
        canvas->Draw(root);
        const auto pixel = canvas->At(480, 270);
        EXPECT_FALSE(pixel.g == 255 && pixel.r == 0 && pixel.b == 0)
            << c.what << ": drawn from its own pixels";
    }
}

}  // namespace

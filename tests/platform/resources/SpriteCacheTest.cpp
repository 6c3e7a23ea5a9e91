/*
 * Checks a cache that shares decoded pictures by name without owning them. Load returns a shared
 * pointer, and the same picture comes back for as long as someone outside the cache holds it.
 * Sprite lists look names up through the cache by index, and image widgets can hold such a list
 * and load from it late. The tests follow ownership through weak pointers and use counts, so an
 * extra holder anywhere changes their results.
 */
#include "platform/resources/SpriteCache.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/widgets/Image.h"
#include "support/SceneHarness.h"

namespace {

TEST(SpriteCacheTest, PicturesAreDecodedOnceAndDamagedOnesLogOnce) {
    engine::Log log;
    int errors = 0;
    log.Subscribe(
        [&](const engine::LogLine& line) { errors += line.level == engine::LogLevel::Error; });
    engine::Resources resources(testing_support::FixtureAssets(), log);
    engine::SpriteCache cache(resources, log);

    const auto dot = cache.Load("Images/Test/Dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->Width(), 4);
    EXPECT_EQ(dot->Height(), 2);
    EXPECT_EQ(cache.Load("Images/Test/Dot"), dot);

    // A missing picture is null without an error; a damaged one is null with one error, however
    // often it is asked for.
    EXPECT_EQ(cache.Load("Images/Test/Absent"), nullptr);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(cache.Load("Images/Test/Broken"), nullptr);
    EXPECT_EQ(cache.Load("Images/Test/Broken"), nullptr);
    EXPECT_EQ(errors, 1);
}

TEST(SpriteCacheTest, APictureNobodyHoldsIsFreedAndDecodedAgainWhenAskedFor) {
    engine::Log log;
    engine::Resources resources(testing_support::FixtureAssets(), log);
    engine::SpriteCache cache(resources, log);
    // The shared pointer returned by Load is a temporary that dies at the end of this statement,
    // so the weak pointer is expired unless the cache holds the picture too.
    std::weak_ptr<const engine::Texture> first = cache.Load("Images/Test/Dot");
    EXPECT_TRUE(first.expired()) << "the cache alone keeps nothing alive";
    const auto again = cache.Load("Images/Test/Dot");
    ASSERT_NE(again, nullptr);

    const engine::SpriteList list(cache, {"Images/Test/Dot", "Images/Test/Absent"});
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], again);
    EXPECT_EQ(list[1], nullptr);
    // An index past the two entries gives null, just as a missing picture does, so callers need a
    // null check but no range check.
    EXPECT_EQ(list[7], nullptr);
}

TEST(SpriteCacheTest, AnImageOnDemandDecodesItsPictureOnlyWhenItIsFirstDrawnOrAskedFor) {
    engine::Log log;
    engine::Resources resources(testing_support::FixtureAssets(), log);
    engine::SpriteCache cache(resources, log);
    const auto canvas = engine::OffscreenCanvas::Create();
    ASSERT_NE(canvas, nullptr);
    engine::Widget root{"root"};
    root.SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
    auto& drawn = root.Add<engine::Image>("drawn");
    drawn.SetRect(engine::Anchor::TopLeft, 0, 0, 40, 20);
    drawn.SetPictureOnDemand(engine::SpriteList(cache, {"Images/Test/Dot"}));
    auto& asked = root.Add<engine::Image>("asked");
    asked.SetPictureOnDemand(engine::SpriteList(cache, {"Images/Test/Dot"}));
    asked.SetShown(false);

    // This load is dropped at once as well, so it cannot keep the picture alive for the counts
    // below.
    std::weak_ptr<const engine::Texture> decoded = cache.Load("Images/Test/Dot");
    EXPECT_TRUE(decoded.expired()) << "no image holds the picture before it is drawn";
    canvas->Draw(root);
    const auto held = cache.Load("Images/Test/Dot");
    // The two owners are held itself and the image called drawn. A strong reference inside the
    // cache would make it three.
    EXPECT_EQ(held.use_count(), 2) << "the drawn image holds it, the hidden one does not yet";
    // Asking for the picture loads it even though the image is hidden, and the image then keeps
    // it, which raises the count to three.
    EXPECT_EQ(asked.Picture(), held);
    EXPECT_EQ(held.use_count(), 3);
}

}  // namespace

#include "platform/resources/SpriteCache.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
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
    std::weak_ptr<const engine::Texture> first = cache.Load("Images/Test/Dot");
    EXPECT_TRUE(first.expired()) << "the cache alone keeps nothing alive";
    const auto again = cache.Load("Images/Test/Dot");
    ASSERT_NE(again, nullptr);

    const engine::SpriteList list(cache, {"Images/Test/Dot", "Images/Test/Absent"});
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], again);
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list[7], nullptr);
}

}  // namespace

/*
 * Checks how resource names are turned into files under an assets folder. Names are given without
 * an extension, and a name that could point outside the folder is refused before any file is
 * returned. The tests tell two failures apart: a missing resource is silent, while a refused name
 * logs an error. Locating the assets folder itself is tested separately, from a requested folder
 * or from a base folder.
 */
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "support/SceneHarness.h"
#include "support/TempDir.h"

namespace {

struct ResourcesTest : ::testing::Test {
    // Declared before resources, which is constructed with it; swapping the two would pass a log
    // that is not constructed yet.
    engine::Log log;
    int errors = 0;
    engine::Resources resources{testing_support::FixtureAssets(), log};
    void SetUp() override {
        log.Subscribe([this](const engine::LogLine& line) {
            errors += line.level == engine::LogLevel::Error;
        });
    }
};

TEST_F(ResourcesTest, TextResourcesAreFoundByNameWithoutExtension) {
    EXPECT_EQ(resources.Text("CSVdata/Chapter0 - Section2"), "a,b\n");
    EXPECT_EQ(resources.Text("Text/Note"), "plain text\n");
    EXPECT_FALSE(resources.Text("CSVdata/Chapter9 - Section9").has_value());
    EXPECT_EQ(errors, 0) << "an absent resource is not an error";
}

TEST_F(ResourcesTest, NamesThatLeaveTheAssetsFolderAreRefusedWithOneErrorEach) {
    // Backslashes are covered as separators too, and the empty name counts as refused. The last
    // two strings carry an explicit length so that the NUL stays inside: nine characters of
    // Text/Note plus the NUL make 10. Cut at the NUL, they would name a file that exists.
    const std::string refused[] = {
        "../CMakeLists",
        "CSVdata/../../secret",
        "/etc/passwd",
        "a/./b",
        "..",
        "",
        "CSVdata\\..\\x",
        "..\\x",
        "a\\..\\..\\b",
        std::string("Text/Note\0", 10),
        std::string("Text/Note\0/../../../x", 21),
    };
    for (const std::string& name : refused) {
        EXPECT_FALSE(resources.Text(name).has_value()) << name;
    }
    // Eleven names must give exactly eleven errors, so neither a silent refusal nor a doubled
    // message passes.
    EXPECT_EQ(errors, static_cast<int>(std::size(refused)));
    EXPECT_TRUE(engine::Resources::IsSafeName("Images/Character/Tirel_Default_Normal"));
    EXPECT_TRUE(engine::Resources::IsSafeName("CSVdata/Chapter0 - Section2"));
    // Two dots inside a longer segment are ordinary characters; only a whole segment of dots is
    // refused.
    EXPECT_TRUE(engine::Resources::IsSafeName("a..b/c"));
}

// A file planted beside the assets folder is out of reach whichever way a
// name points at it, for pictures, sounds and text alike; the same file is
// found by a loader whose folder holds it.
TEST(ResourcesPlanted, AFileBesideTheAssetsFolderIsNeverFound) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "assets/Images");
    for (const char* extension : {".png", ".ogg", ".csv"}) {
        std::ofstream(dir / (std::string("secret") + extension)) << "planted";
    }
    engine::Log log;
    const engine::Resources resources(dir / "assets", log);
    // Each name would lead to the planted file if it were joined to the folder unchecked, read
    // with backslashes as separators, or cut at a NUL. The absolute path matters because joining
    // one with the filesystem library discards the folder before it.
    const std::string names[] = {
        "../secret",
        "Images/../../secret",
        (dir / "secret").string(),
        "..\\secret",
        "Images\\..\\..\\secret",
        "a\\..\\..\\secret",
        std::string("secret\0", 7),
        std::string("Images/\0/../../secret", 21),
    };
    for (const std::string& name : names) {
        EXPECT_FALSE(resources.Find(name, {".png", ".ogg"}).has_value()) << name;
        EXPECT_FALSE(resources.Text(name).has_value()) << name;
    }
    EXPECT_EQ(engine::Resources(dir.Path(), log).Text("secret"), "planted");
}

TEST(ResourcesLocate, TakesTheRequestedFolderOrSaysWhereItLooked) {
    testing_support::TempDir dir;
    std::string lookedAt;
    EXPECT_EQ(engine::Resources::Locate(dir.Path(), "/nonexistent", lookedAt), dir.Path());

    const auto missing = dir / "missing";
    // A requested folder that does not exist ends the search, and the text filled in names it for
    // the player's message.
    EXPECT_FALSE(engine::Resources::Locate(missing, dir.Path(), lookedAt).has_value());
    EXPECT_NE(lookedAt.find("missing"), std::string::npos);

    std::filesystem::create_directory(dir / "assets");
    // With no request, the folder called assets under the base is taken, which is why it is
    // created only now.
    EXPECT_EQ(engine::Resources::Locate(std::nullopt, dir.Path(), lookedAt), dir / "assets");
}

}  // namespace

/*
 * Drives the title's picture gallery through real scenes. A story run shows a picture and its name
 * goes into SEEN_PICTURES, which then decides which tiles are open and whether the gallery button
 * is offered. One test goes the whole way from play to the full-screen viewer, while the others
 * start at the title with a store filled by hand. Each press or key is followed by at least one
 * frame before its effect is checked.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/SceneList.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "screens/TitleManager.h"
#include "story/ReadLines.h"
#include "story/ScriptText.h"
#include "story/StoryScene.h"
#include "support/SceneHarness.h"

namespace {

using story_testing::Narration;
using story_testing::Script;
using story_testing::Spoken;
using story_testing::StoryScene;
using testing_support::SceneHarness;
using Col = yonkai::Define::CSVdata;

constexpr int kTiles = 8;

engine::Button& Tile(SceneHarness& harness, int tile) {
    // The cast gives null both for a missing widget and for one that is no button, so one check
    // covers both.
    auto* button =
        dynamic_cast<engine::Button*>(harness.Find("galleryTile" + std::to_string(tile)));
    EXPECT_NE(button, nullptr) << tile;
    return *button;
}

// Reads one state from three signs, the picture, the lock and whether the button is enabled, and
// fails when they disagree. A caller then needs to compare only the returned one.
bool Unlocked(SceneHarness& harness, int tile) {
    const std::string name = "galleryTile" + std::to_string(tile);
    const bool shown = harness.Find(name + "Picture")->IsShown();
    EXPECT_NE(shown, harness.Find(name + "Lock")->IsShown()) << "a tile is either open or locked";
    EXPECT_EQ(shown, Tile(harness, tile).IsEnabled());
    return shown;
}

// The title on a store that `prepare` filled, past the one-time reset.
SceneHarness Title(std::function<void(engine::PreferencesStore&)> prepare) {
    engine::SceneRegistry registry;
    yonkai::RegisterScenes(registry);
    SceneHarness::Options options;
    options.prepareStore = [prepare = std::move(prepare)](engine::PreferencesStore& p) {
        p.SetInt("UPDATE0", 1);
        prepare(p);
    };
    return SceneHarness(std::move(registry), "Title", options);
}

// The gallery button stays hidden until this press has opened the menu.
void OpenTitleMenu(SceneHarness& harness) {
    harness.Press("tapButton");
    harness.RunFrames(1);
}

TEST(Gallery, APictureShownInPlayUnlocksItsTileWhichOpensFullScreen) {
    struct Case {
        const char* what;
        std::string line;
        std::string picture;
        int tile;
    };
    // Tiles count from zero, so Still02 belongs to tile 1. Stills and dead ends share one
    // numbering, in which DeadEnd04 has tile 6.
    const Case cases[] = {
        {"a still", Spoken("2", "見て", "スチル表示", {{Col::Cutin, "Still02"}}),
         "Images/Still/Still02", 1},
        {"a dead end", Spoken("2", "終わり", "デッドエンド", {{Col::Cutin, "DeadEnd04"}}),
         "Images/DeadEnd/DeadEnd04", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoryScene scene(
            {.script = Script({Narration("1", "始まり"), c.line, Narration("3", "次")}),
             .pictures = {c.picture}});
        SceneHarness& harness = scene.Harness();
        // An entry already there would make the check after the line prove nothing.
        EXPECT_EQ(harness.Prefs().GetString("SEEN_PICTURES"), "");
        scene.ReachLine(1);
        harness.RunFrames(30);
        // The store keeps the bare name without its folders: "Images/Still/Still02" gives
        // "Still02".
        const std::string name = c.picture.substr(c.picture.rfind('/') + 1);
        EXPECT_EQ(harness.Prefs().GetString("SEEN_PICTURES"), name);

        // The title runs on the same harness and store as the story, so the open tile comes from
        // what the play stored.
        harness.Enter<yonkai::TitleManager>("Title");
        OpenTitleMenu(harness);
        ASSERT_TRUE(harness.Find("galleryButton")->IsShown());
        harness.Press("galleryButton");
        harness.RunFrames(1);
        ASSERT_TRUE(harness.Find("galleryPanel")->IsShown());
        for (int tile = 0; tile < kTiles; ++tile) {
            EXPECT_EQ(Unlocked(harness, tile), tile == c.tile) << tile;
        }

        // The neighbour is known to be locked from the loop above: 2 for tile 1, 7 for tile 6. The
        // remainder would bring tile 7 round to 0.
        harness.Press("galleryTile" + std::to_string((c.tile + 1) % kTiles));
        harness.RunFrames(1);
        EXPECT_FALSE(harness.Find("galleryViewer")->IsShown()) << "a locked tile opens nothing";

        harness.Press("galleryTile" + std::to_string(c.tile));
        harness.RunFrames(1);
        ASSERT_TRUE(harness.Find("galleryViewer")->IsShown());
        auto* full = dynamic_cast<engine::Image*>(harness.Find("galleryViewerPicture"));
        EXPECT_EQ(full->Picture(), harness.CurrentScene().Sprite(c.picture));
        // Two missing pictures would be equal as well, so the comparison above needs this check
        // beside it.
        EXPECT_NE(full->Picture(), nullptr);
        harness.Press("galleryViewer");
        harness.RunFrames(1);
        EXPECT_FALSE(harness.Find("galleryViewer")->IsShown()) << "a press goes back";
        EXPECT_TRUE(harness.Find("galleryPanel")->IsShown());

        harness.Press("galleryTile" + std::to_string(c.tile));
        harness.RunFrames(1);
        // Escape closes one layer at a time: the first press closes the viewer and leaves the
        // panel, the second closes the panel.
        harness.PressKey(engine::Key::Escape);
        harness.RunFrames(1);
        EXPECT_FALSE(harness.Find("galleryViewer")->IsShown()) << "Escape goes back";
        EXPECT_TRUE(harness.Find("galleryPanel")->IsShown());
        harness.PressKey(engine::Key::Escape);
        harness.RunFrames(1);
        EXPECT_FALSE(harness.Find("galleryPanel")->IsShown());
        EXPECT_EQ(harness.ErrorCount(), 0u);
    }
}

TEST(Gallery, TheTitleOffersTheExtrasOnlyOnceAKnownPictureWasSeen) {
    // The entry is a list parted by commas, and one known name in it is enough, as in "x,Still04".
    // "Still0" and "Still011" resemble a known name without being one, so a match on part of a
    // name would wrongly offer the gallery.
    const struct {
        const char* stored;
        bool offered;
    } cases[] = {
        {"", false},
        {",Still0,Still011,,DeadEnd", false},  // damaged: no known name
        {"DeadEnd05", true},
        {"x,Still04", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SceneHarness harness =
            Title([&c](engine::PreferencesStore& p) { p.SetString("SEEN_PICTURES", c.stored); });
        EXPECT_FALSE(harness.Find("galleryButton")->IsShown()) << "not before the menu opens";
        OpenTitleMenu(harness);
        EXPECT_EQ(harness.Find("galleryButton")->IsShown(), c.offered);
    }
}

TEST(Gallery, TheDataResetForgetsTheSeenPicturesAndTheReadLines) {
    // Built by the function that makes these keys, so the test does not depend on their form.
    const std::string readKey = yonkai::ReadLineKey(0, 0, u"Tirel", u"行0");
    SceneHarness harness = Title([&](engine::PreferencesStore& p) {
        p.SetString("SEEN_PICTURES", "Still01");
        p.SetInt(readKey, 1);
        p.SetInt("SKIP_READ_ONLY", 1);
    });
    OpenTitleMenu(harness);
    // Shows that the stored picture counts before the reset, so that the hidden button afterwards
    // is the reset's doing.
    ASSERT_TRUE(harness.Find("galleryButton")->IsShown());
    harness.Press("resetButton");
    harness.RunFrames(1);
    // The reset button opens a question first; the entries go only after this answer.
    harness.Press("yesButton");
    harness.RunFrames(1);
    EXPECT_FALSE(harness.Find("galleryButton")->IsShown());
    // HasKey tells a removed entry from one that was set back to empty or zero.
    EXPECT_FALSE(harness.Prefs().HasKey("SEEN_PICTURES"));
    EXPECT_FALSE(harness.Prefs().HasKey(readKey));
    EXPECT_FALSE(harness.Prefs().HasKey("SKIP_READ_ONLY"));
}

}  // namespace

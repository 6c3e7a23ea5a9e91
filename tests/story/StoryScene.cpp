/*
 * Sets up the Game scene on a temporary assets folder and plays it for the tests. The constructor
 * writes the scripts, tables, pictures and sounds first and creates the harness last, because the
 * scene loads from that folder. The other methods run frames on the harness and tap the story,
 * waiting for the text to finish typing before each tap.
 */
#include "story/StoryScene.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/SceneList.h"
#include "map/MapTableText.h"
#include "platform/core/SceneRegistry.h"
#include "platform/widgets/Label.h"

namespace story_testing {

namespace {

void CopyFixture(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

StoryScene::StoryScene(const Setup& setup) {
    const auto fixtures = testing_support::FixtureAssets();
    // Needed up front, as an ofstream creates no folders; CopyFixture makes the ones for pictures
    // and sounds.
    std::filesystem::create_directories(assets / "CSVdata");
    std::ofstream(assets / "CSVdata/Chapter0 - Section0.csv", std::ios::binary) << setup.script;
    std::ofstream(assets / "CSVdata/Map.csv", std::ios::binary)
        << (setup.mapTable.empty() ? map_testing::ClosedMaps(11) : setup.mapTable);
    CopyFixture(fixtures / "CSVdata/MapLayout.csv", assets / "CSVdata/MapLayout.csv");
    for (const auto& [name, script] : setup.moreScripts) {
        std::ofstream(assets / (name + ".csv"), std::ios::binary) << script;
    }
    for (const std::string_view picture : setup.pictures) {
        CopyFixture(fixtures / "Images/Test/Dot.png", assets / (std::string(picture) + ".png"));
    }
    for (const std::string_view picture : setup.gamePictures) {
        const std::string file = std::string(picture) + ".png";
        CopyFixture(std::filesystem::path(YONKAI_GAME_ASSETS) / file, assets / file);
    }
    for (const std::string_view sound : setup.sounds) {
        CopyFixture(fixtures / "Sound/SE/Select.wav", assets / (std::string(sound) + ".wav"));
    }
    engine::SceneRegistry registry;
    yonkai::RegisterScenes(registry);
    testing_support::SceneHarness::Options options;
    options.assets = assets.Path();
    options.prepareStore = setup.prepareStore;
    options.dataDir = setup.dataDir;
    harness = std::make_unique<testing_support::SceneHarness>(std::move(registry), "Game", options);
    // Points into the scene that the harness keeps, so it is usable only as long as harness lives.
    story = harness->CurrentScene().FindComponent<yonkai::StoryManager>();
}

std::shared_ptr<const engine::Texture> StoryScene::Sprite(std::string_view name) {
    return harness->CurrentScene().Sprite(name);
}

void StoryScene::FinishTyping(int maxFrames) {
    harness->RunUntil([this] { return story->state != yonkai::StoryState::PlayingText; },
                      maxFrames);
}

// Does nothing if the frame has already been reached or passed.
void StoryScene::RunToFrame(std::uint64_t frame) {
    while (harness->Frame() < frame) {
        harness->RunFrames(1);
    }
}

void StoryScene::Advance() {
    FinishTyping();
    harness->RunFrames(1);
    story->TapAction();
}

// position is an index into the list, counted from zero, not a TalkNum. If the story already
// stands there, no tap is made.
void StoryScene::ReachLine(int position, int maxTaps) {
    for (int tap = 0; tap < maxTaps && story->nowTalkNum != position; ++tap) {
        FinishTyping();
        harness->RunFrames(2);
        story->TapAction();
        harness->RunFrames(2);
    }
    FinishTyping();
    // A failed ASSERT returns from this method only; the calling test runs on unless it checks for
    // the failure itself.
    ASSERT_EQ(story->nowTalkNum, position);
}

std::u16string StoryScene::ShownText() const {
    return story->talkText->TextUtf16();
}

}  // namespace story_testing

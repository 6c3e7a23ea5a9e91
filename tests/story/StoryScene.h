#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/PreferencesStore.h"
#include "story/StoryManager.h"
#include "support/SceneHarness.h"
#include "support/TempDir.h"

namespace story_testing {

// The Game scene playing one section written by the test, in an assets
// folder of its own. `pictures` and `sounds` name resources (without
// extension) that get a small stand-in file, so that what the scene loads
// can be told apart from what is missing.
class StoryScene {
public:
    struct Setup {
        std::string script;
        std::initializer_list<std::string_view> pictures = {};
        std::initializer_list<std::string_view> sounds = {};
        std::function<void(engine::PreferencesStore&)> prepareStore = {};
        // Further sections: resource name (e.g. "CSVdata/Chapter1 - Section3") and script.
        std::vector<std::pair<std::string, std::string>> moreScripts = {};
        // The map table; by default eleven maps on which no room leads anywhere.
        std::string mapTable = {};
        // The data folder; by default a temporary one.
        std::filesystem::path dataDir = {};
        // Pictures copied from the game's own assets, for what must be seen
        // over the real picture.
        std::initializer_list<std::string_view> gamePictures = {};
    };

    explicit StoryScene(const Setup& setup);

    testing_support::SceneHarness& Harness() { return *harness; }
    const std::filesystem::path& AssetsDir() const { return assets.Path(); }
    yonkai::StoryManager& Story() { return *story; }
    engine::Widget* Find(std::string_view name) { return harness->Find(name); }
    // The picture the scene holds for a resource name (null if none).
    std::shared_ptr<const engine::Texture> Sprite(std::string_view name);

    void RunFrames(int count) { harness->RunFrames(count); }
    // Runs frames until the frame number is `frame`.
    void RunToFrame(std::uint64_t frame);
    // Finishes the line and taps on to the next.
    void Advance();
    // Taps on until the story stands on `position` with its text typed out.
    void ReachLine(int position, int maxTaps = 30);
    // Runs until the line has been typed out and the story is idle again.
    void FinishTyping(int maxFrames = 600);
    std::u16string ShownText() const;

private:
    testing_support::TempDir assets;
    std::unique_ptr<testing_support::SceneHarness> harness;
    yonkai::StoryManager* story = nullptr;
};

}  // namespace story_testing

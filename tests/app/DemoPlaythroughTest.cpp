#include <gtest/gtest.h>

#include "app/SceneList.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/widgets/Button.h"
#include "story/StoryManager.h"
#include "support/SceneHarness.h"

namespace {

using testing_support::SceneHarness;

// Plays the game's own first section from its start as a player would: taps
// through the lines, closes cut-ins and takes the option `pick` chooses
// among those shown. Stops at the section's last line or at a dead end.
struct Playthrough {
    SceneHarness harness;
    int lastPosition = 0;

    bool splashRequested = false;

    Playthrough() : harness(Registry(), "Game", Options()) {
        harness.GetLog().Subscribe([this](const engine::LogLine& line) {
            splashRequested |= line.message.find("Splash") != std::string::npos;
        });
    }

    static engine::SceneRegistry Registry() {
        engine::SceneRegistry registry;
        yonkai::RegisterScenes(registry);
        return registry;
    }
    static SceneHarness::Options Options() {
        SceneHarness::Options options;
        options.assets = YONKAI_GAME_ASSETS;
        return options;
    }

    // Returns the number of frames it took, or -1 when it never ended.
    int Play(const std::function<engine::Widget*(const std::vector<engine::Widget*>&)>& pick) {
        yonkai::StoryManager& story = *harness.CurrentScene().FindComponent<yonkai::StoryManager>();
        lastPosition = static_cast<int>(story.storyDataList.size()) - 1;
        for (int frame = 0; frame < 60 * 60 * 5; ++frame) {
            if (story.nowTalkNum == lastPosition && story.state == yonkai::StoryState::Idle) {
                return frame;
            }
            if (splashRequested) {
                return frame;
            }
            if (frame % 6 == 0) {
                Act(story, pick);
            }
            harness.RunFrames(1);
        }
        ADD_FAILURE() << "stuck at position " << story.nowTalkNum << ", state "
                      << static_cast<int>(story.state) << ", canTap " << story.canTap << "; last line: "
                      << harness.Lines().back().message;
        return -1;
    }

    void Act(yonkai::StoryManager& story,
             const std::function<engine::Widget*(const std::vector<engine::Widget*>&)>& pick) {
        for (const char* cutIn : {"SpriteCut", "ItemCut"}) {
            if (engine::Widget* panel = harness.Find(cutIn); panel != nullptr && panel->IsShown()) {
                harness.Press(cutIn);
                return;
            }
        }
        std::vector<engine::Widget*> options;
        for (engine::Widget* button : story.ChoiceButton) {
            if (story.ChoicePanel->IsShown() && button->IsShownInTree()) {
                options.push_back(button);
            }
        }
        if (story.Choice4Panel->IsShown()) {
            // A see-all choice is left only once every option was taken:
            // take one not taken yet while there is one.
            for (std::size_t i = 0; i < story.Choice4Button.size(); ++i) {
                if (!story.allChoiceFlag4[i]) {
                    harness.Click(story.Choice4Button[i]->CanvasRect().Centre());
                    return;
                }
            }
            for (engine::Widget* button : story.Choice4Button) {
                options.push_back(button);
            }
        }
        if (!options.empty()) {
            harness.Click(pick(options)->CanvasRect().Centre());
            return;
        }
        story.TapAction();
    }

    // Error lines other than the ones the story writes at error level on
    // purpose (flag gains, exploration keys).
    std::vector<std::string> Faults() const {
        std::vector<std::string> faults;
        for (const auto& line : harness.Lines()) {
            const bool expected = line.message.find("フラグ獲得") != std::string::npos ||
                                  line.message.starts_with("key:") ||
                                  line.message.find("Splash") != std::string::npos;
            if (line.level == engine::LogLevel::Error && !expected) {
                faults.push_back(line.message);
            }
        }
        return faults;
    }
};

TEST(DemoPlaythrough, TakingTheFirstOptionEveryTimeReachesTheEndWithoutAFault) {
    Playthrough play;
    EXPECT_GT(play.Play([](const auto& options) { return options.front(); }), 0);
    EXPECT_EQ(play.Faults(), std::vector<std::string>{});
}

TEST(DemoPlaythrough, TakingTheLastOptionEveryTimeEndsWithoutAFault) {
    Playthrough play;
    EXPECT_GT(play.Play([](const auto& options) { return options.back(); }), 0);
    EXPECT_EQ(play.Faults(), std::vector<std::string>{});
}

}  // namespace

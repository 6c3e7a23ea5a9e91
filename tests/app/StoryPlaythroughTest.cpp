#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "app/SceneList.h"
#include "map/MapManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/widgets/Button.h"
#include "story/StoryManager.h"
#include "support/SceneHarness.h"
#include "system/SystemManager.h"

namespace {

using testing_support::SceneHarness;

// A choice in the shipped story: chapter, section and line position.
using ChoiceAt = std::tuple<int, int, int>;

// Plays the shipped game from its launch as a player would: through the
// splash and the title into a new game, tapping through the lines, closing
// cut-ins, walking the map to the room where the story goes on (the marked
// one, or the one that opens the earliest section), and at each choice
// taking the last option not taken there yet, unless `picks` says which.
class Playthrough {
public:
    // From the launch, or with `start` from the first line of a chapter and
    // section of a game in progress.
    explicit Playthrough(std::map<ChoiceAt, int> choicePicks = {},
                         std::optional<std::pair<int, int>> start = std::nullopt)
        : harness(Registry(), start ? "Game" : "Splash", Options(start)),
          picks(std::move(choicePicks)) {
        harness.GetLog().Subscribe([this](const engine::LogLine& line) {
            linesShown += line.message == "バックログ作成";
            deadEndPicture |= line.message.starts_with("Images/DeadEnd/");
            if (line.message.starts_with("Images/DeadEnd/")) {
                deadEnd = line.message;
            }
        });
    }

    // Plays until the title comes back after the last chapter's card, or a
    // dead end returns to the splash. False when it never got there.
    bool Play() {
        std::string lastScene = harness.CurrentScene().Name();
        for (int frame = 0; frame < 60 * 60 * 60; ++frame) {
            const std::string scene = harness.CurrentScene().Name();
            if (scene != lastScene) {
                scenes.push_back(scene);
                if (scene == "Splash" || (scene == "Title" && lastScene == "ChapterChange")) {
                    return true;
                }
                lastScene = scene;
            }
            if (frame % 3 == 0) {
                Act(scene);
            }
            harness.RunFrames(1);
        }
        std::string where = harness.CurrentScene().Name();
        if (auto* story = harness.CurrentScene().FindComponent<yonkai::StoryManager>()) {
            where += " chapter " + std::to_string(story->nowChapterNum) + " section " +
                     std::to_string(story->nowSectionNum) + " position " +
                     std::to_string(story->nowTalkNum) + " canTap " +
                     std::to_string(story->canTap) + " playing " + std::to_string(story->isPlaying);
        }
        ADD_FAILURE() << "stuck in " << where << "; last line: " << harness.Lines().back().message;
        return false;
    }

    // Error lines other than the ones the story writes at error level on
    // purpose (flag gains, exploration keys).
    std::vector<std::string> Faults() const {
        std::vector<std::string> faults;
        for (const auto& line : harness.Lines()) {
            const bool meant = line.message.find("フラグ獲得") != std::string::npos ||
                               line.message.starts_with("key:");
            if (line.level == engine::LogLevel::Error && !meant) {
                faults.push_back(line.message);
            }
        }
        return faults;
    }

    SceneHarness harness;
    std::vector<std::string> scenes;
    int linesShown = 0;
    bool deadEndPicture = false;
    std::string deadEnd;

private:
    static engine::SceneRegistry Registry() {
        engine::SceneRegistry registry;
        yonkai::RegisterScenes(registry);
        return registry;
    }
    static SceneHarness::Options Options(std::optional<std::pair<int, int>> start) {
        SceneHarness::Options options;
        options.assets = YONKAI_GAME_ASSETS;
        if (start) {
            options.prepareStore = [start](engine::PreferencesStore& prefs) {
                prefs.SetInt("CHAPTER_DATA", start->first);
                prefs.SetInt("SECTION_DATA", start->second);
            };
        }
        return options;
    }

    bool Shown(const char* name) {
        engine::Widget* widget = harness.Find(name);
        return widget != nullptr && widget->IsShownInTree();
    }

    void Act(const std::string& scene) {
        if (scene == "Title") {
            harness.Press(Shown("tapButton") ? "tapButton" : "newGameButton");
        } else if (scene == "ChapterChange") {
            harness.Click({960, 540});
        } else if (scene == "Game") {
            ActInGame();
        }
    }

    void ActInGame() {
        auto& story = *harness.CurrentScene().FindComponent<yonkai::StoryManager>();
        auto& map = *harness.CurrentScene().FindComponent<yonkai::MapManager>();
        for (const char* cutIn : {"SpriteCut", "ItemCut"}) {
            if (Shown(cutIn)) {
                harness.Press(cutIn);
                return;
            }
        }
        if (Shown("mapPanel")) {
            WalkTheMap(map);
            return;
        }
        if (!story.isPlaying && Shown("mapButton")) {
            harness.Press("mapButton");
            return;
        }
        if (Choose(story)) {
            return;
        }
        story.TapAction();
    }

    void WalkTheMap(yonkai::MapManager& map) {
        if (Shown("moveButton")) {
            harness.Press("moveButton");
            return;
        }
        int room = -1;
        for (int r = 0; r < yonkai::kRoomCount; ++r) {
            const bool marked = map.eventIcon[static_cast<std::size_t>(r)]->IsShown();
            const int section = map.jumpSection[static_cast<std::size_t>(r)];
            if (section == 0) {
                continue;
            }
            if (marked) {
                room = r;
                break;
            }
            if (room < 0 || section < map.jumpSection[static_cast<std::size_t>(room)]) {
                room = r;
            }
        }
        ASSERT_GE(room, 0) << "a map with no room to go to";
        const auto picked = static_cast<yonkai::Room>(room);
        harness.Press("floorButton" + std::to_string(yonkai::FloorOf(picked)));
        harness.RunFrames(1);
        harness.Press(yonkai::NameOf(picked));
    }

    bool Choose(yonkai::StoryManager& story) {
        std::vector<engine::Widget*> options;
        if (story.ChoicePanel->IsShown()) {
            for (engine::Widget* button : story.ChoiceButton) {
                if (button->IsShownInTree()) {
                    options.push_back(button);
                }
            }
        }
        if (story.Choice4Panel->IsShown()) {
            // A see-all choice is left only once every option was taken.
            for (std::size_t i = 0; i < story.Choice4Button.size(); ++i) {
                if (story.nowTalkData.action == yonkai::Define::Action::AllChoice4 &&
                    !story.allChoiceFlag4[i]) {
                    harness.Click(story.Choice4Button[i]->CanvasRect().Centre());
                    return true;
                }
            }
            options.assign(story.Choice4Button.begin(), story.Choice4Button.end());
        }
        if (options.empty()) {
            return false;
        }
        const ChoiceAt at{story.nowChapterNum, story.nowSectionNum, story.nowTalkNum};
        std::set<int>& taken = takenAt[at];
        int pick = static_cast<int>(options.size()) - 1;
        if (const auto it = picks.find(at); it != picks.end()) {
            pick = it->second;
        } else {
            while (pick > 0 && taken.contains(pick)) {
                --pick;
            }
        }
        taken.insert(pick);
        harness.Click(options[static_cast<std::size_t>(pick)]->CanvasRect().Centre());
        return true;
    }

    std::map<ChoiceAt, int> picks;
    std::map<ChoiceAt, std::set<int>> takenAt;
};

TEST(StoryPlaythrough, ANewGamePlaysFromTheSplashToTheSecondChaptersNotice) {
    Playthrough play;
    ASSERT_TRUE(play.Play());
    const std::vector<std::string> expected = {"Title", "Game",          "ChapterChange",
                                               "Game",  "ChapterChange", "Title"};
    EXPECT_EQ(play.scenes, expected);
    EXPECT_FALSE(play.deadEndPicture);
    EXPECT_GE(play.linesShown, 600);
    EXPECT_EQ(play.Faults(), std::vector<std::string>{});
    std::cout << "lines shown on the straight path: " << play.linesShown << "\n";
}

// The wrong turns, each taken at its choice (chapter, section, line
// position, option): each ends in its own picture and goes back to the
// splash.
TEST(StoryPlaythrough, EveryDeadEndShowsItsPictureAndReturnsToTheSplash) {
    const struct {
        ChoiceAt at;
        int option;
        const char* picture;
    } cases[] = {
        {{0, 0, 104}, 0, "DeadEnd05"},
        {{0, 5, 26}, 0, "DeadEnd03"},
        {{1, 0, 309}, 0, "DeadEnd05"},
        {{1, 14, 20}, 0, "DeadEnd04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        Playthrough play({{c.at, c.option}}, std::pair{std::get<0>(c.at), std::get<1>(c.at)});
        ASSERT_TRUE(play.Play());
        EXPECT_EQ(play.scenes.back(), "Splash");
        EXPECT_EQ(play.deadEnd, std::string("Images/DeadEnd/") + c.picture);
        EXPECT_EQ(play.Faults(), std::vector<std::string>{});
    }
}

}  // namespace

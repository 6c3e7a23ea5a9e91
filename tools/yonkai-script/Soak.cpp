#include "Soak.h"

#include <malloc.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <random>
#include <string_view>

#include "ExploreGame.h"
#include "app/SceneList.h"
#include "map/MapManager.h"
#include "map/Room.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/storage/TempFolder.h"
#include "platform/text/TextSystem.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Widget.h"
#include "story/StoryManager.h"
#include "system/SystemManager.h"

namespace yonkai::soak {

namespace {

using explore::ExploreGame;

constexpr double kFramesPerSecond = 60.0;
// A player's input comes every few frames, so panels and fades get to move.
constexpr int kFramesPerInput = 4;
// One input in this many is a random one besides playing on.
constexpr int kRandomInputOdds = 24;
// Every panel and question is up within this.
constexpr int kPanelFrames = 60;
// The inputs kept to show what came before a fault.
constexpr std::size_t kInputsKept = 12;
// The slots of the save and load grids, the quick slot included.
constexpr int kGridSlots = 21;
// Resident memory may differ this much between the second loop and the
// last without counting as growth: slot pictures saved to new slots, the
// read marks and the log's buffers settle within it, while something kept
// on every loop grows past it within a few loops. (Under AddressSanitizer
// the quarantine of freed blocks counts as resident too, up to its size: run
// with a small one.)
constexpr long kRssToleranceKiB = 24 * 1024;

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stol(line.substr(std::string_view("VmRSS:").size()));
        }
    }
    return 0;
}

class Player {
public:
    explicit Player(const SoakOptions& soakOptions)
        : options(soakOptions),
          resources(soakOptions.assets, log),
          textSystem(engine::TextSystem::Create(log, fontError)),
          game(registry, resources, textSystem.get(), log, dataDir.Path()),
          random(soakOptions.seed) {
        RegisterScenes(registry);
        log.Subscribe([this](const engine::LogLine& line) { OnLog(line); });
    }

    SoakReport Run() {
        const auto started = std::chrono::steady_clock::now();
        const auto deadline =
            started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                          std::chrono::duration<double>(options.seconds));
        report.rssToleranceKiB = kRssToleranceKiB;
        game.Launch();
        while (options.frames != 0 ? game.Frames() < options.frames
                                   : std::chrono::steady_clock::now() < deadline) {
            PlayFrame();
        }
        report.frames = game.Frames();
        report.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return report;
    }

private:
    void OnLog(const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error && !explore::Intended(line)) {
            Record(report.errors, line.message);
        }
    }

    void Record(std::vector<Fault>& faults, const std::string& what) {
        for (Fault& fault : faults) {
            if (fault.what == what) {
                ++fault.times;
                return;
            }
        }
        faults.push_back({what, 1, Where(), {lastInputs.begin(), lastInputs.end()}});
    }

    std::string Where() const {
        const std::string place = game.Story() != nullptr ? " " + game.Place() : "";
        return "loop " + std::to_string(report.loops.size() + 1) + ", frame " +
               std::to_string(game.Frames()) + ", " + game.SceneName() + place;
    }

    // One frame of play: the input of the frame, the frame, then what the
    // story did.
    void PlayFrame() {
        if (game.Frames() % kFramesPerInput == 0) {
            GiveInput();
        }
        game.RunFrame();
        Watch();
    }

    void Watch() {
        const std::string scene = game.SceneName();
        if (scene == "Game") {
            sawGame = true;
            sawCard = false;
            chapter = game.Story()->nowChapterNum;
        } else if (scene == "ChapterChange") {
            sawCard = true;
        } else if (scene == "Splash" && sawGame) {
            EndLoop("dead end");
            return;
        } else if (scene == "Title" && sawGame) {
            EndLoop(sawCard ? "chapter " + std::to_string(chapter) + " end" : "back to the title");
            return;
        }
        const std::string now = Signature();
        if (now != signature) {
            signature = now;
            stillFrames = 0;
        } else if (++stillFrames >= static_cast<int>(options.lockSeconds * kFramesPerSecond)) {
            Lock("the story does not move for " +
                 std::to_string(static_cast<int>(options.lockSeconds)) + " s of play");
            return;
        }
        if (++loopFrames >= static_cast<std::uint64_t>(options.loopSeconds * kFramesPerSecond)) {
            Lock("no ending within " + std::to_string(static_cast<int>(options.loopSeconds)) +
                 " s of play");
        }
    }

    // What shows that the story moves: the scene, the line, its typing and
    // the progress kept in the store.
    std::string Signature() const {
        std::string now = game.SceneName();
        if (const StoryManager* story = game.Story()) {
            now += '|' + game.Place() + '|' + std::to_string(story->count) + '|' +
                   std::to_string(static_cast<int>(story->state));
        }
        return now + '|' + std::to_string(game.ProgressVersion());
    }

    void EndLoop(std::string ending) {
        // The window hands freed picture memory back after each frame that
        // let pictures go; with no window, hand it back here so that the
        // figure is what the game holds, not glibc's free heap.
        malloc_trim(0);
        Loop loop{std::move(ending), loopFrames, loopInputs, ResidentKiB()};
        if (options.progress != nullptr) {
            options.progress(loop);
        }
        report.loops.push_back(std::move(loop));
        StartLoop();
    }

    // A lock is reported once per loop; the game then starts anew.
    void Lock(const std::string& what) {
        Record(report.locks, what);
        game.Launch();
        StartLoop();
    }

    void StartLoop() {
        sawGame = false;
        sawCard = false;
        loopFrames = 0;
        loopInputs = 0;
        stillFrames = 0;
        signature.clear();
    }

    bool OneIn(int odds) { return std::uniform_int_distribution<int>(1, odds)(random) == 1; }

    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    void Noted(std::string input) {
        ++report.inputs;
        ++loopInputs;
        lastInputs.push_back(std::move(input));
        if (lastInputs.size() > kInputsKept) {
            lastInputs.pop_front();
        }
    }

    void Key(engine::Key key, const char* name) {
        game.PressKey(key);
        Noted(std::string("key ") + name);
    }

    bool Press(std::string_view widgetName) {
        engine::Widget* widget = game.Shown(widgetName);
        if (widget == nullptr || !game.Reachable(*widget)) {
            return false;
        }
        game.Press(*widget);
        Noted("press " + std::string(widgetName));
        return true;
    }

    void Click(float x, float y) {
        game.Click(x, y);
        Noted("click " + std::to_string(static_cast<int>(x)) + ' ' +
              std::to_string(static_cast<int>(y)));
    }

    // Panels open over a few frames; false when `name` is not shown in time.
    bool RunUntilShown(std::string_view name) {
        for (int frame = 0; frame < kPanelFrames; ++frame) {
            game.RunFrame();
            Watch();
            if (game.SceneName() != "Game") {
                return false;
            }
            if (engine::Widget* widget = game.Shown(name);
                widget != nullptr && game.Reachable(*widget)) {
                return true;
            }
        }
        return false;
    }

    void GiveInput() {
        const std::string scene = game.SceneName();
        if (scene == "Title") {
            if (!Press("secondChapterNotice") && !Press("yesButton") && !Press("tapButton")) {
                Press("newGameButton");
            }
        } else if (scene == "ChapterChange") {
            Click(960.0f, 540.0f);
        } else if (scene == "Game") {
            if (OneIn(kRandomInputOdds)) {
                RandomInput();
            } else {
                PlayOn();
            }
        }
    }

    // What a player does to get on with the story.
    void PlayOn() {
        StoryManager& story = *game.Story();
        SystemManager& system = *game.System();
        if (system.IsInterfaceHidden()) {
            Click(960.0f, 540.0f);
        } else if (system.IsModalOpen()) {
            // Any panel but the map is closed; so is one opened over the
            // map while it was still opening, which stands in front of it.
            if (game.Shown("mapPanel") == nullptr || story.isPlaying || !PickRoom()) {
                Key(engine::Key::Escape, "escape");
            }
        } else if (story.ChoicePanel != nullptr && story.ChoicePanel->IsShownInTree()) {
            // A timed choice is sometimes let run out.
            if (!story.waitTimeChoice || !OneIn(3)) {
                PressRandomOf(story.ChoiceButton);
            }
        } else if (story.Choice4Panel != nullptr && story.Choice4Panel->IsShownInTree()) {
            PressRandomOf(story.Choice4Button);
        } else if (!story.isPlaying && game.Shown("mapButton") != nullptr) {
            Press("mapButton");
        } else if (Press("SpriteCut") || Press("ItemCut")) {
            return;
        } else if (!system.isSkipMode) {
            Key(engine::Key::Tab, "tab");
        }
    }

    template <typename Buttons>
    void PressRandomOf(const Buttons& buttons) {
        std::vector<engine::Widget*> open;
        for (engine::Widget* button : buttons) {
            if (button != nullptr && button->IsShownInTree() && game.Reachable(*button)) {
                open.push_back(button);
            }
        }
        if (!open.empty()) {
            engine::Widget& button =
                *open[static_cast<std::size_t>(Below(static_cast<int>(open.size())))];
            game.Press(button);
            Noted("press " + button.Name());
        }
    }

    // A floor and a room on it, as a player picks them: half the time a
    // room that leads somewhere (it glows), else any room of a random floor;
    // then the move when the room offers one. False when the map took no
    // pick.
    bool PickRoom() {
        std::vector<Room> rooms;
        const MapManager& map = *game.Map();
        if (OneIn(2)) {
            for (int room = 0; room < kRoomCount; ++room) {
                if (map.jumpSection[static_cast<std::size_t>(room)] != 0) {
                    rooms.push_back(static_cast<Room>(room));
                }
            }
        }
        if (rooms.empty()) {
            const int floor = Below(4);
            for (int room = 0; room < kRoomCount; ++room) {
                if (FloorOf(static_cast<Room>(room)) == floor) {
                    rooms.push_back(static_cast<Room>(room));
                }
            }
        }
        if (rooms.empty()) {
            return false;
        }
        const Room room = rooms[static_cast<std::size_t>(Below(static_cast<int>(rooms.size())))];
        const std::string floorButton = "floorButton" + std::to_string(FloorOf(room));
        if (!RunUntilShown(floorButton) || !Press(floorButton) || !RunUntilShown(NameOf(room)) ||
            !Press(NameOf(room)) || !RunUntilShown("closeButton")) {
            return false;
        }
        if (!Press("moveButton")) {
            Press("closeButton");
        }
        return true;
    }

    // Loads come half as often as the other inputs: each takes the story
    // back to where a save was made, and a player loading every few lines
    // would never see a long section end.
    void RandomInput() {
        enum class Kind {
            Click,
            Backlog,
            Menu,
            Save,
            Load,
            QuickSave,
            QuickLoad,
            Escape,
            RightClick,
            Space
        };
        // The weight of each kind, in the order above.
        static const std::discrete_distribution<int>::param_type kWeights{
            {2.0, 2.0, 2.0, 2.0, 1.0, 2.0, 1.0, 2.0, 2.0, 2.0}};
        const auto kind = static_cast<Kind>(std::discrete_distribution<int>(kWeights)(random));
        switch (kind) {
            case Kind::Click:
                Click(static_cast<float>(Below(1920)), static_cast<float>(Below(1080)));
                return;
            case Kind::Backlog:
                BacklogJump();
                return;
            case Kind::Menu:
                MenuButton();
                return;
            case Kind::Save:
                Slot("saveMenuButton", "saveButton");
                return;
            case Kind::Load:
                Slot("loadMenuButton", "loadButton");
                return;
            case Kind::QuickSave:
                Key(engine::Key::F5, "f5");
                return;
            case Kind::QuickLoad:
                Key(engine::Key::F9, "f9");
                return;
            case Kind::Escape:
                Key(engine::Key::Escape, "escape");
                return;
            case Kind::RightClick:
                game.RightClick(960.0f, 540.0f);
                Noted("right click");
                return;
            case Kind::Space:
                Key(engine::Key::Space, "space");
                return;
        }
    }

    // The wheel opens the backlog; a random entry, and yes or no to the jump.
    void BacklogJump() {
        game.Wheel(1.0f);
        Noted("wheel up");
        if (!RunUntilShown("backLogClose")) {
            return;
        }
        const StoryManager* story = game.Story();
        if (story == nullptr || story->backLogButtonParent == nullptr ||
            story->backLogButtonParent->Children().empty()) {
            return;
        }
        const auto& entries = story->backLogButtonParent->Children();
        engine::Widget& entry =
            *entries[static_cast<std::size_t>(Below(static_cast<int>(entries.size())))];
        if (!entry.IsShownInTree() || !game.Reachable(entry)) {
            return;
        }
        game.Press(entry);
        Noted("press a backlog entry");
        if (RunUntilShown("yesButton")) {
            Press(OneIn(4) ? "noButton" : "yesButton");
        }
    }

    // The menu slid out and one of its buttons; the panel it opens is
    // closed again by Escape as play goes on.
    void MenuButton() {
        static constexpr std::string_view kButtons[] = {
            "backLogMenuButton", "configMenuButton", "saveMenuButton", "loadMenuButton",
            "autoMenuButton",    "skipMenuButton",   "popupMenuButton"};
        const std::string_view button = kButtons[Below(static_cast<int>(std::size(kButtons)))];
        if (Press("configButton") && RunUntilShown(button)) {
            Press(button);
        }
    }

    // A save or a load through the grid: a random slot, then yes.
    void Slot(std::string_view menuButton, const std::string& slotPrefix) {
        if (!Press("configButton") || !RunUntilShown(menuButton) || !Press(menuButton)) {
            return;
        }
        const std::string slot = slotPrefix + std::to_string(Below(kGridSlots));
        if (RunUntilShown(slot) && Press(slot) && RunUntilShown("yesButton")) {
            Press("yesButton");
        }
    }

    const SoakOptions& options;
    engine::Log log;
    std::string fontError;
    engine::Resources resources;
    std::unique_ptr<engine::TextSystem> textSystem;
    engine::SceneRegistry registry;
    engine::TempFolder dataDir;
    ExploreGame game;
    std::mt19937_64 random;
    SoakReport report;

    bool sawGame = false;
    bool sawCard = false;
    int chapter = 0;
    std::uint64_t loopFrames = 0;
    std::uint64_t loopInputs = 0;
    int stillFrames = 0;
    std::string signature;
    std::deque<std::string> lastInputs;
};

}  // namespace

SoakReport Soak(const SoakOptions& options) {
    Player player(options);
    return player.Run();
}

}  // namespace yonkai::soak

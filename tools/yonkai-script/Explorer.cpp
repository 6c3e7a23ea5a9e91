#include "Explorer.h"

#include <chrono>
#include <iostream>
#include <deque>
#include <map>
#include <optional>
#include <unordered_map>

#include "ExploreGame.h"
#include "ExploreFlow.h"
#include "app/SceneList.h"
#include "map/MapManager.h"
#include "map/MapRules.h"
#include "map/Room.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/storage/TempFolder.h"
#include "platform/text/TextSystem.h"
#include "platform/text/Utf.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "story/Define.h"
#include "story/FlagKeys.h"
#include "story/StoryManager.h"
#include "system/SystemManager.h"

namespace yonkai::explore {

namespace {

// A story that shows no change for this long while being tapped has stopped.
constexpr int kStillFrames = 60 * 30;
// Nothing a player does between two decisions takes longer than this.
constexpr int kMaxFramesBetweenDecisions = 60 * 60 * 10;
// The count of states is told after each this many more.
constexpr std::size_t kProgressStep = 1000;
// What the story writes as it acts on each line it reaches.
constexpr std::string_view kDispatchLine = "アクションチェック";
// Passing a line this often with nothing changed is going round in a loop.
constexpr int kLoopPasses = 3;
// A timed choice runs out well within this.
constexpr int kTimeOutFrames = 60 * 10;
// The slot the save and load at each choice use.
constexpr int kCheckSlot = 1;
// Every panel and question is up within this.
constexpr int kPanelFrames = 60;

struct Option {
    enum class Kind { Choice, Choice4, Wait, Room };
    Kind kind;
    int index;
    std::string label;
};

struct Node {
    StoryState state;
    std::string identity;
    std::vector<Option> options;
    std::vector<std::pair<std::size_t, std::string>> edges;  // child, input
};

enum class Stop { Decision, Ending, Lock };

struct Advanced {
    Stop stop;
    std::string what;  // the ending, or why the story is locked
};

std::string Quoted(const std::string& text) {
    return "「" + text + "」";
}

class Search {
public:
    explicit Search(const Options& searchOptions)
        : options(searchOptions),
          resources(WithoutPictures(searchOptions.assets, assetsView), log),
          textSystem(engine::TextSystem::Create(log, fontError)),
          game(registry, resources, textSystem.get(), log, dataDir.Path()),
          flow(resources, log) {
        RegisterScenes(registry);
        log.Subscribe([this](const engine::LogLine& line) { OnLog(line); });
    }

    Report Run() {
        const auto started = std::chrono::steady_clock::now();
        report.lines = CountLines();
        game.Launch();
        const Advanced first = Advance();
        if (first.stop == Stop::Decision) {
            Visit(AddNode());
        } else {
            Record(first, std::nullopt, "new game");
        }
        while (!pending.empty() && report.complete) {
            const std::size_t node = pending.back();
            pending.pop_back();
            Expand(node);
            if (options.progress != nullptr && nodes.size() >= reportedStates + kProgressStep) {
                reportedStates = nodes.size();
                options.progress(nodes.size(), pending.size());
            }
        }
        Finish();
        report.frames = game.Frames();
        report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started)
                             .count();
        return report;
    }

private:
    // Where an error line came from: the state left and the input given.
    struct Context {
        std::optional<std::size_t> node;
        std::string input;
    };

    void OnLog(const engine::LogLine& line) {
        // A line that moves the story on at once is on no frame's end: its
        // dispatch tells that it was reached.
        if (line.message.starts_with(kDispatchLine)) {
            if (const StoryManager* story = game.Story()) {
                Reach(*story);
            }
        }
        if (line.message.starts_with("Images/DeadEnd/")) {
            deadEnd = line.message.substr(std::string_view("Images/DeadEnd/").size());
        }
        if (line.level != engine::LogLevel::Error || Intended(line) ||
            !errorMessages.insert(line.message).second) {
            return;
        }
        pendingErrors.push_back({line.message, context});
    }

    // A fault of the game the explorer met, once however often it is met.
    void Note(std::string what) {
        if (errorMessages.insert(what).second) {
            pendingErrors.push_back({std::move(what), context});
        }
    }

    // Plays on without deciding anything (taps, cut-ins closed, cards
    // clicked through) until the player has to decide, the story ends, or it
    // cannot move.
    Advanced Advance() {
        bool sawGame = game.SceneName() == "Game";
        bool sawCard = false;
        int lastChapter = 0;
        std::string lastSignature;
        int stillFrames = 0;
        std::map<std::string, int> passed;
        for (int frame = 0; frame < kMaxFramesBetweenDecisions; ++frame) {
            const std::string scene = game.SceneName();
            if (scene == "Splash") {
                if (sawGame) {
                    return {Stop::Ending, "dead end " + deadEnd};
                }
            } else if (scene == "Title") {
                if (sawCard) {
                    return {Stop::Ending, "chapter " + std::to_string(lastChapter) + " end"};
                }
                if (sawGame) {
                    return {Stop::Lock, "the story went back to the title"};
                }
                if (frame % 3 == 0 && !game.Press("tapButton")) {
                    game.Press("newGameButton");
                }
            } else if (scene == "ChapterChange") {
                sawCard = true;
                if (frame % 3 == 0) {
                    game.Click(960.0f, 540.0f);
                }
            } else if (scene == "Game") {
                sawGame = true;
                sawCard = false;
                StoryManager& story = *game.Story();
                lastChapter = story.nowChapterNum;
                Reach(story);
                if (!DecisionOptions().empty()) {
                    return {Stop::Decision, {}};
                }
                const std::string place = game.Place();
                const std::string signature = place + '|' + std::to_string(story.count) + '|' +
                                              std::to_string(static_cast<int>(story.state)) +
                                              '|' + std::to_string(game.ProgressVersion());
                if (signature == lastSignature) {
                    if (++stillFrames >= kStillFrames) {
                        return {Stop::Lock, "the story stops at " + place +
                                                ": no tap, timer or choice moves it"};
                    }
                } else {
                    stillFrames = 0;
                    const std::string where = place + '|' + std::to_string(game.ProgressVersion());
                    // Coming back to a line where the player decides is no
                    // lock: the decision shows once the line is typed.
                    // A move sets the line to the section's first before the
                    // section goes, so a line may be passed twice on the way
                    // out; a third time with nothing changed is a loop.
                    if (place != PlaceOf(lastSignature) && ++passed[where] >= kLoopPasses &&
                        !flow.Decides(story.nowChapterNum, story.nowSectionNum, story.nowTalkNum)) {
                        return {Stop::Lock, "the story goes round and round through " + place +
                                                " with nothing a player can do to leave"};
                    }
                    lastSignature = signature;
                }
                if (!PressIfReachable("SpriteCut") && !PressIfReachable("ItemCut")) {
                    game.PressKey(engine::Key::Space);
                }
            }
            game.RunFrame();
        }
        return {Stop::Lock, "no decision and no end within " +
                                std::to_string(kMaxFramesBetweenDecisions / 60) + " s of play"};
    }

    // A cut-in is closed by a press on it, once nothing stands in front.
    bool PressIfReachable(std::string_view name) {
        engine::Widget* widget = game.Shown(name);
        if (widget == nullptr || !game.Reachable(*widget)) {
            return false;
        }
        game.Press(*widget);
        return true;
    }

    static std::string PlaceOf(const std::string& signature) {
        return signature.substr(0, signature.find('|'));
    }

    void Reach(const StoryManager& story) {
        reached.insert({story.nowChapterNum, story.nowSectionNum, story.nowTalkNum});
    }

    // What the player can do now that moves the story, in the order a
    // player reads it; empty while the story runs by itself or waits for a tap.
    std::vector<Option> DecisionOptions() {
        std::vector<Option> choices;
        StoryManager& story = *game.Story();
        if (story.ChoicePanel != nullptr && story.ChoicePanel->IsShownInTree()) {
            for (std::size_t i = 0; i < story.ChoiceButton.size(); ++i) {
                if (story.ChoiceButton[i]->IsShownInTree() && game.Reachable(*story.ChoiceButton[i])) {
                    choices.push_back({Option::Kind::Choice, static_cast<int>(i),
                                       "choose " + Quoted(story.ChoiceText[i]->Text())});
                }
            }
            if (!choices.empty() && story.waitTimeChoice) {
                choices.push_back({Option::Kind::Wait, 0, "let the time run out"});
            }
        }
        if (!choices.empty()) {
            return choices;
        }
        if (story.Choice4Panel != nullptr && story.Choice4Panel->IsShownInTree() &&
            game.Reachable(*story.Choice4Button[0])) {
            for (std::size_t i = 0; i < story.Choice4Button.size(); ++i) {
                choices.push_back({Option::Kind::Choice4, static_cast<int>(i),
                                   "choose " + Quoted(story.Choice4Text[i]->Text())});
            }
        } else if (!story.isPlaying && game.Shown("mapButton") != nullptr) {
            const MapManager& map = *game.Map();
            for (int room = 0; room < kRoomCount; ++room) {
                if (map.jumpSection[static_cast<std::size_t>(room)] != 0) {
                    choices.push_back({Option::Kind::Room, room,
                                       "go to " + std::string(NameOf(static_cast<Room>(room)))});
                }
            }
        }
        return choices;
    }

    // Whether a line ahead may read a flag key; every other key may be read.
    bool Readable(const StoryState& state, std::string_view key) const {
        if (key == StoryState::kRoomKey || key == StoryState::kSeenOptionsKey ||
            key == StoryState::kMarksKey) {
            return flow.CanRead(state.chapter, state.section, state.line, key);
        }
        const std::string scriptFlag = std::string(Define::flag) + std::string(Define::flag);
        if (!key.starts_with(Define::flag) || key == FlagKey(kEntranceFlag)) {
            return true;
        }
        const std::string name(key.starts_with(scriptFlag) ? key.substr(Define::flag.size()) : key);
        return flow.CanRead(state.chapter, state.section, state.line, name);
    }

    // The decision on screen: its state and what tells it apart.
    std::pair<StoryState, std::string> Current() {
        StoryState state = game.State();
        const std::vector<Option> now = DecisionOptions();
        const bool atMap = !now.empty() && now.front().kind == Option::Kind::Room;
        std::string identity = state.Identity(atMap, [&](std::string_view key) {
            return Readable(state, key);
        });
        return {std::move(state), std::move(identity)};
    }

    std::size_t AddNode() {
        Node node;
        std::tie(node.state, node.identity) = Current();
        node.options = DecisionOptions();
        if (!node.options.empty() && node.options.front().kind == Option::Kind::Room &&
            !mapPlaces.insert(node.state.Place()).second) {
            node.options = Representatives(node.state, node.options);
        }
        const std::size_t index = nodes.size();
        byIdentity.emplace(node.identity, index);
        nodes.push_back(std::move(node));
        if (nodes.size() >= options.maxStates) {
            report.complete = false;
        }
        return index;
    }

    // One room of each class that is marked explored and one that is not:
    // the others would play the same.
    static std::vector<Option> Representatives(const StoryState& state,
                                               const std::vector<Option>& rooms) {
        std::vector<Option> kept;
        std::set<std::pair<int, bool>> covered;
        for (const Option& room : rooms) {
            if (covered.insert({state.ClassOf(room.index), state.Explored(room.index)}).second) {
                kept.push_back(room);
            }
        }
        return kept;
    }

    void Visit(std::size_t node) {
        pending.push_back(node);
        live = node;
    }

    // Plays out every option of a state, each from the state itself.
    void Expand(std::size_t index) {
        const bool firstAtThisLine = checkedPlaces.insert(nodes[index].state.Place()).second;
        if (firstAtThisLine && IsChoice(index)) {
            if (live != index) {
                ResumeAt(index);
            }
            CheckSaveAndLoad(index);
            CheckBacklogJump(index);
        }
        for (std::size_t i = 0; i < nodes[index].options.size(); ++i) {
            if (live != index) {
                ResumeAt(index);
            }
            const Option option = nodes[index].options[i];
            context = {index, option.label};
            Apply(option);
            ++report.outcomes;
            live.reset();
            Follow(index, option.label, Advance());
        }
    }

    bool IsChoice(std::size_t index) const {
        return !nodes[index].options.empty() &&
               nodes[index].options.front().kind != Option::Kind::Room;
    }

    // The game at a state as a load would put it, played on to the decision
    // the state was met at.
    void ResumeAt(std::size_t index) {
        context = {index, "resume at " + nodes[index].state.Place()};
        game.Resume(nodes[index].state);
        const Advanced back = Advance();
        if (back.stop != Stop::Decision || Current().second != nodes[index].identity) {
            Note("the game started at " + nodes[index].state.Place() +
                            " does not come back to the same decision");
        }
        live = index;
    }

    void Apply(const Option& option) {
        StoryManager& story = *game.Story();
        switch (option.kind) {
            case Option::Kind::Choice:
                PressUntilGone(*story.ChoiceButton[static_cast<std::size_t>(option.index)],
                               *story.ChoicePanel);
                return;
            case Option::Kind::Choice4:
                PressUntilGone(*story.Choice4Button[static_cast<std::size_t>(option.index)],
                               *story.Choice4Panel);
                return;
            case Option::Kind::Wait:
                for (int frame = 0; frame < kTimeOutFrames && game.Story()->waitTimeChoice;
                     ++frame) {
                    game.RunFrame();
                }
                return;
            case Option::Kind::Room:
                GoToRoom(static_cast<Room>(option.index));
                return;
        }
    }

    // A choice takes a press once its panel is up; the panel then goes.
    void PressUntilGone(engine::Widget& button, const engine::Widget& panel) {
        for (int frame = 0; frame < kPanelFrames && panel.IsShownInTree(); ++frame) {
            game.Press(button);
            game.RunFrame();
        }
        if (panel.IsShownInTree()) {
            Note("the choice at " + game.Place() + " takes no press");
        }
    }

    // As a player does: the map, the room's floor, the room, then the move.
    void GoToRoom(Room room) {
        if (game.Shown("mapPanel") == nullptr) {
            game.Press("mapButton");
            RunUntilShown("mapPanel");
        }
        game.Press("floorButton" + std::to_string(FloorOf(room)));
        game.RunFrame();
        game.Press(NameOf(room));
        if (!RunUntilShown("moveButton")) {
            Note("the map opens " + std::string(NameOf(room)) + " but offers no move there");
            return;
        }
        game.Press("moveButton");
        for (int frame = 0; frame < kPanelFrames && game.Shown("mapPanel") != nullptr; ++frame) {
            game.RunFrame();
        }
    }

    // Panels open over a few frames; false when `name` is not shown in time.
    bool RunUntilShown(std::string_view name) {
        for (int frame = 0; frame < kPanelFrames; ++frame) {
            game.RunFrame();
            if (game.Shown(name) != nullptr) {
                return true;
            }
        }
        return false;
    }

    // Where an option led: a state (played later when new), an ending or a lock.
    void Follow(std::size_t from, const std::string& input, const Advanced& outcome) {
        if (outcome.stop != Stop::Decision) {
            Record(outcome, from, input);
            return;
        }
        const std::string identity = Current().second;
        const auto known = byIdentity.find(identity);
        if (known != byIdentity.end()) {
            nodes[from].edges.emplace_back(known->second, input);
            return;
        }
        const std::size_t child = AddNode();
        nodes[from].edges.emplace_back(child, input);
        Visit(child);
    }

    void Record(const Advanced& outcome, std::optional<std::size_t> from, const std::string& input) {
        if (outcome.stop == Stop::Ending) {
            report.endings.insert(outcome.what);
            return;
        }
        pendingLocks.push_back({outcome.what, {from, input}});
    }

    // A save at the choice and a load of it come back to the same choice.
    void CheckSaveAndLoad(std::size_t index) {
        context = {index, "save to slot " + std::to_string(kCheckSlot) + " and load it"};
        SystemManager* system = game.System();
        const std::string slot = std::to_string(kCheckSlot);
        system->ShowSavePanel(true);
        const bool saved = RunUntilShown("saveButton" + slot) && game.Press("saveButton" + slot) &&
                           RunUntilShown("yesButton") && game.Press("yesButton");
        game.RunFrame();
        game.RunFrame();
        system->ShowSavePanel(false);
        game.RunFrame();
        system->ShowLoadPanel(true);
        const bool loaded = RunUntilShown("loadButton" + slot) &&
                            game.Press("loadButton" + slot) && RunUntilShown("yesButton") &&
                            game.Press("yesButton");
        if (!saved || !loaded) {
            Note("the save and load screens cannot be used at " +
                            nodes[index].state.Place());
            ResumeAt(index);
            return;
        }
        game.RunFrame();
        const Advanced back = Advance();
        if (back.stop != Stop::Decision || Current().second != nodes[index].identity) {
            Note("a save and a load at " + nodes[index].state.Place() +
                            " do not come back to the same choice");
            ResumeAt(index);
        }
        live = index;
    }

    // A jump back from the backlog to the line before the choice plays on
    // to a decision like any other input.
    void CheckBacklogJump(std::size_t index) {
        StoryManager& story = *game.Story();
        if (story.backLogButtonParent == nullptr ||
            story.backLogButtonParent->Children().size() < 2) {
            return;
        }
        context = {index, "jump back from the backlog"};
        game.System()->ShowBackLog(true);
        RunUntilShown("backLogClose");
        const auto& entries = game.Story()->backLogButtonParent->Children();
        engine::Widget& entry = *entries[entries.size() - 2];
        game.Press(entry);
        if (!RunUntilShown("yesButton") || !game.Press("yesButton")) {
            Note("the backlog entry before " + nodes[index].state.Place() +
                            " cannot be pressed");
            live.reset();
            return;
        }
        game.RunFrame();
        live.reset();
        Follow(index, context.input, Advance());
    }

    std::size_t CountLines() const {
        std::size_t count = 0;
        for (const ScriptFile& script : flow.Scripts()) {
            count += script.lines.size();
        }
        return count;
    }

    // Turns what was met into findings with the shortest input to each.
    void Finish() {
        const std::vector<std::optional<std::pair<std::size_t, std::string>>> parents =
            ShortestParents();
        const auto inputTo = [&](const Context& at) {
            std::vector<std::string> input;
            if (at.node) {
                for (std::size_t node = *at.node; parents[node];) {
                    input.push_back(parents[node]->second);
                    node = parents[node]->first;
                }
                input.push_back(firstInput);
                std::reverse(input.begin(), input.end());
                if (!at.input.empty()) {
                    input.push_back(at.input);
                }
            } else {
                input.push_back(at.input.empty() ? firstInput : at.input);
            }
            return input;
        };
        for (const auto& [what, at] : pendingLocks) {
            report.locks.push_back({what, inputTo(at), Reproduce(at)});
        }
        for (const auto& [what, at] : pendingErrors) {
            report.errors.push_back({what, inputTo(at), Reproduce(at)});
        }
        const std::set<std::string> meant = IntendedUnreached(resources);
        for (const ScriptFile& script : flow.Scripts()) {
            for (int line = 0; line < static_cast<int>(script.lines.size()); ++line) {
                if (reached.contains({script.chapter, script.section, line})) {
                    continue;
                }
                const std::string where = script.name + ':' + std::to_string(line + 1);
                if (meant.contains(where)) {
                    ++report.meantUnreached;
                } else {
                    report.unreached.push_back(where + ": never reached");
                }
            }
        }
        report.states = nodes.size();
    }

    // The first way found to each state, by the fewest decisions.
    std::vector<std::optional<std::pair<std::size_t, std::string>>> ShortestParents() const {
        std::vector<std::optional<std::pair<std::size_t, std::string>>> parents(nodes.size());
        std::vector<bool> seen(nodes.size(), false);
        std::deque<std::size_t> queue;
        if (!nodes.empty()) {
            seen[0] = true;
            queue.push_back(0);
        }
        while (!queue.empty()) {
            const std::size_t node = queue.front();
            queue.pop_front();
            for (const auto& [child, input] : nodes[node].edges) {
                if (!seen[child]) {
                    seen[child] = true;
                    parents[child] = std::make_pair(node, input);
                    queue.push_back(child);
                }
            }
        }
        return parents;
    }

    std::string Reproduce(const Context& at) const {
        if (!at.node) {
            return "yonkai";
        }
        return nodes[*at.node].state.WarpCommand();
    }

    // The game's data without its pictures: decoding them is most of the
    // time of a headless run, and no rule of the story looks at one.
    static std::filesystem::path WithoutPictures(const std::filesystem::path& assets,
                                                 const engine::TempFolder& view) {
        for (const auto& entry : std::filesystem::directory_iterator(assets)) {
            if (entry.path().filename() != "Images") {
                std::filesystem::create_directory_symlink(std::filesystem::absolute(entry.path()),
                                                          view / entry.path().filename().string());
            }
        }
        return view.Path();
    }

    const Options& options;
    engine::TempFolder assetsView;
    engine::Log log;
    std::string fontError;
    engine::Resources resources;
    std::unique_ptr<engine::TextSystem> textSystem;
    engine::SceneRegistry registry;
    engine::TempFolder dataDir;
    ExploreGame game;
    StoryFlow flow;
    Report report;

    std::vector<Node> nodes;
    std::size_t reportedStates = 0;
    std::unordered_map<std::string, std::size_t> byIdentity;
    std::vector<std::size_t> pending;
    std::optional<std::size_t> live;
    std::set<std::string> checkedPlaces;
    std::set<std::string> mapPlaces;
    std::set<std::tuple<int, int, int>> reached;

    Context context;
    const std::string firstInput = "new game";
    std::string deadEnd;
    std::set<std::string> errorMessages;
    std::vector<std::pair<std::string, Context>> pendingErrors;
    std::vector<std::pair<std::string, Context>> pendingLocks;
};

}  // namespace

Report Explore(const Options& options) {
    Search search(options);
    return search.Run();
}

}  // namespace yonkai::explore

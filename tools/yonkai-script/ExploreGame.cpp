/*
 * Runs one headless game and converts between the running game and a StoryState. Launch and Resume
 * each build a fresh store, start watching it and then start a scene; one of them has to come
 * before any frame, input or query. Input calls only queue events, which RunFrame then lets the
 * game act on. State gathers the store's progress keys and the values that live only in the
 * scene's components, and Resume puts them back. Identity reduces such a state to a text in which
 * differences that cannot matter later are left out.
 */
#include "ExploreGame.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "map/MapManager.h"
#include "map/MapTable.h"
#include "map/Room.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Widget.h"
#include "save/SlotKeys.h"
#include "story/Define.h"
#include "story/FlagKeys.h"
#include "story/StoryManager.h"
#include "system/SystemManager.h"

namespace yonkai::explore {

namespace {

// Exploration marks exist for every map the table can hold; saves keep only
// some of them, but the story reads them all.
constexpr int kLastMap = 14;

std::string MarkKey(int map, Room room);

// Every store key that belongs to the progress of a game: what a save keeps,
// what a new game clears and every exploration mark.
const std::vector<std::string>& ProgressKeys() {
    // Built on first use and then shared by all games, as the keys do not depend on any one of
    // them.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const SlotCopy& copy : SlotCopies(0)) {
            all.push_back(copy.live);
        }
        for (std::string& key : NewGameKeys()) {
            all.push_back(std::move(key));
        }
        for (int map = 0; map <= kLastMap; ++map) {
            for (int room = 0; room < kRoomCount; ++room) {
                all.push_back(MarkKey(map, static_cast<Room>(room)));
            }
        }
        // Sorting comes first for two reasons: std::unique removes only neighbouring duplicates,
        // and IsProgressKey searches the list by halving. The three sources may name the same key.
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    }();
    return keys;
}

bool IsProgressKey(std::string_view key) {
    return std::binary_search(ProgressKeys().begin(), ProgressKeys().end(), key);
}

// The map number of an exploration mark ("MAP7CookRoom" is 7), or -1.
int MapOfMark(std::string_view key) {
    if (!key.starts_with(Define::Unexplored)) {
        return -1;
    }
    key.remove_prefix(Define::Unexplored.size());
    int map = 0;
    std::size_t digits = 0;
    while (digits < key.size() && std::isdigit(static_cast<unsigned char>(key[digits])) != 0) {
        map = map * 10 + (key[digits] - '0');
        ++digits;
    }
    // A key with the prefix but no number after it is not a mark.
    return digits == 0 ? -1 : map;
}

std::string MarkKey(int map, Room room) {
    return std::string(Define::Unexplored) + std::to_string(map) + std::string(NameOf(room));
}

// The room of an exploration mark, or -1.
int RoomOfMark(std::string_view key) {
    // Call this only for a key that MapOfMark has accepted, since the prefix is cut off without
    // being checked. What is left after the digits must equal a room name exactly.
    key.remove_prefix(Define::Unexplored.size());
    while (!key.empty() && std::isdigit(static_cast<unsigned char>(key.front())) != 0) {
        key.remove_prefix(1);
    }
    for (int room = 0; room < kRoomCount; ++room) {
        if (NameOf(static_cast<Room>(room)) == key) {
            return room;
        }
    }
    return -1;
}

// Rooms alike on every map of the table and under the same floor rule (the
// first floor and the fourth have rules of their own) share a class, named
// by its first room.
std::vector<int> RoomClasses(const std::vector<RoomSections>& table) {
    // Describes a room as a list that can be compared: first a number for its floor rule, then its
    // section on each map. A room on floor 3 whose sections are 4 and 0 gives {2, 4, 0}, and
    // shares a class only with rooms that give the same list.
    const auto behaviour = [&](int r) {
        const int floor = FloorOf(static_cast<Room>(r));
        std::vector<int> sections{floor == 0 ? 1 : floor == 3 ? 2 : 0};
        for (const RoomSections& row : table) {
            sections.push_back(row[static_cast<std::size_t>(r)]);
        }
        return sections;
    };
    std::vector<int> classes(kRoomCount);
    for (int r = 0; r < kRoomCount; ++r) {
        classes[static_cast<std::size_t>(r)] = r;
        // The lowest matching room is taken, so all members of a class get the same number. If
        // rooms 2, 5 and 7 are alike, each of them gets 2.
        for (int first = 0; first < r; ++first) {
            if (behaviour(first) == behaviour(r)) {
                classes[static_cast<std::size_t>(r)] = first;
                break;
            }
        }
    }
    return classes;
}

bool IsCounterOrMark(std::string_view key) {
    return key.starts_with(Define::flag) || MapOfMark(key) >= 0;
}

}  // namespace

bool Intended(const engine::LogLine& line) {
    return line.message.find("フラグ獲得") != std::string::npos ||
           line.message.starts_with("key:");
}

// Without a class table each room from 0 up stands for itself. Adding kRoomCount keeps these
// numbers apart from real classes, which are all below it.
int StoryState::ClassOf(int r) const {
    return r >= 0 && r < static_cast<int>(roomClasses.size())
               ? roomClasses[static_cast<std::size_t>(r)]
               : kRoomCount + r;
}

// A store without the furthest map counts as being on map 0, and a missing mark counts as
// unexplored.
bool StoryState::Explored(int r) const {
    const auto furthest = keys.find(Define::NowMap);
    const int nowMap = furthest == keys.end() ? 0 : furthest->second;
    const auto mark = keys.find(MarkKey(nowMap, static_cast<Room>(r)));
    return mark != keys.end() && mark->second != 0;
}

std::string StoryState::Identity(
    bool atMap, const std::function<bool(std::string_view key)>& readable) const {
    const auto furthest = keys.find(Define::NowMap);
    const int nowMap = furthest == keys.end() ? 0 : furthest->second;
    std::string identity = std::to_string(chapter) + ':' + std::to_string(section) + ':' +
                           std::to_string(line) + '|';
    // The room enters by its class and by whether it is marked, not by its number, so picks that
    // play alike give the same text.
    if (!atMap && readable(kRoomKey)) {
        // Until a room is moved to, a move back goes to the section of the
        // room picked last.
        const auto checking = keys.find(Define::NowCheckingPlace);
        const int movesBackTo = checking == keys.end() ? roomSection : checking->second;
        identity += std::to_string(ClassOf(room)) + (Explored(room) ? "x" : "o") + '|' +
                    std::to_string(movesBackTo) + '|';
    }
    if (readable(kSeenOptionsKey)) {
        for (bool seen : seenOptions) {
            identity += seen ? '1' : '0';
        }
    }
    std::map<int, int> explored;  // class, rooms marked
    const bool marksRead = readable(kMarksKey);
    for (const auto& [key, value] : keys) {
        const int map = MapOfMark(key);
        // With the furthest map at 2, marks of map 1 are dropped, marks of map 2 are counted by
        // class here, and marks of map 3 pass on to the tests for ordinary keys. The test below
        // also skips map 2, so its marks are not written a second time by name.
        if (map == nowMap && value != 0 && marksRead) {
            ++explored[ClassOf(RoomOfMark(key))];
        }
        // A new game writes zeros where an untouched game has nothing.
        if ((map >= 0 && map <= nowMap) || (value == 0 && IsCounterOrMark(key)) ||
            key == Define::NowCheckingPlace || !readable(key)) {
            continue;
        }
        // The room counter is only ever compared with its threshold.
        const int seen = key == RoomCountKey() ? std::min(value, kRoomsForRoomCountFlag) : value;
        identity += '|' + key + '=' + std::to_string(seen);
    }
    // Both maps iterate in key order, so equal states give equal texts whatever order their keys
    // were set in.
    for (const auto& [roomClass, count] : explored) {
        identity += "|explored " + std::to_string(roomClass) + '=' + std::to_string(count);
    }
    return identity;
}

std::string StoryState::Place() const {
    return std::to_string(chapter) + ':' + std::to_string(section) + ':' +
           std::to_string(line + 1);
}

// Script flags are given by their own names; the map's counters and every
// other key as the store spells them.
std::string StoryState::WarpCommand() const {
    // The command carries the place and the keys that are not zero. The room picked last and the
    // options seen have no part in it.
    std::string command = "yonkai --warp " + Place();
    const std::string scriptFlag = std::string(Define::flag) + std::string(Define::flag);
    for (const auto& [key, value] : keys) {
        if (value == 0) {
            continue;
        }
        // Script flags are stored with the prefix twice and lose one of them here, while map
        // counters have it once and stay as they are. With the prefix FLAG, FLAGFLAG20 is printed
        // as FLAG20 and FLAG1 remains FLAG1.
        const std::string name = key.starts_with(scriptFlag) ? key.substr(Define::flag.size()) : key;
        command += " --flag " + name + '=' + std::to_string(value);
    }
    return command;
}

ExploreGame::ExploreGame(const engine::SceneRegistry& scenes, engine::Resources& assets,
                         engine::TextSystem* fonts, engine::Log& runLog,
                         std::filesystem::path folder)
    : registry(scenes),
      resources(assets),
      text(fonts),
      log(runLog),
      dataDir(std::move(folder)),
      host(runLog),
      audio(assets),
      capture(runLog) {}

ExploreGame::~ExploreGame() {
    // Members are destroyed in reverse order, so progressValues would go before the loop. Ending
    // the loop first means that a store write during its teardown still finds the map that the
    // watcher uses.
    loop.reset();
}

void ExploreGame::Launch() {
    // The old loop was built over the current store, so it has to go before that store is
    // replaced.
    loop.reset();
    prefs = engine::PreferencesStore::InMemory(log);
    WatchProgress();
    Start("Splash");
}

void ExploreGame::Resume(const StoryState& state) {
    loop.reset();
    prefs = engine::PreferencesStore::InMemory(log);
    prefs->SetInt(Define::update0, 1);
    for (const auto& [key, value] : state.keys) {
        prefs->SetInt(key, value);
    }
    // The place is written after the keys, so it wins should state.keys hold an older value for
    // it.
    prefs->SetInt(Define::chapterData, state.chapter);
    prefs->SetInt(Define::sectionData, state.section);
    prefs->SetInt(Define::talkData, state.line);
    prefs->SetInt(Define::gameInProgress, 1);
    // Watching starts after the store is filled, so restoring a state does not count as progress
    // key by key.
    WatchProgress();
    Start("Game");
    // These values are not in the store, so they can be set only once Start has created the scene
    // and its components.
    if (MapManager* map = Map()) {
        map->selectingRoom = static_cast<Room>(state.room);
        map->selectingSection = state.roomSection;
    }
    if (StoryManager* story = Story()) {
        story->allChoiceFlag4 = state.seenOptions;
    }
}

// The version goes up here too, so a caller that compares versions notices a restart. The count is
// not reset between games.
void ExploreGame::WatchProgress() {
    progressValues.clear();
    ++progressVersion;
    prefs->Watch([this](std::string_view key) {
        if (!IsProgressKey(key)) {
            return;
        }
        const int value = prefs->GetInt(key);
        const auto [at, added] = progressValues.try_emplace(std::string(key), value);
        // The first notice of a key counts as a change whatever its value, later ones only if the
        // value differs: notices with 1, 1 and 2 raise the version twice.
        if (added || at->second != value) {
            at->second = value;
            ++progressVersion;
        }
    });
}

// Needs prefs to be set and the old loop to be gone, because the clock and input that loop was
// using are replaced here. The new loop comes last, as its services refer to all the other parts.
void ExploreGame::Start(std::string_view scene) {
    clock = std::make_unique<engine::FixedStepClock>();
    input = std::make_unique<engine::Input>();
    const engine::PlatformServices services{log,  *clock, *prefs,    resources,
                                            *input, audio, text, &capture, dataDir};
    loop = std::make_unique<engine::FrameLoop>(services, host, registry);
    loop->Begin(scene);
}

void ExploreGame::RunFrame() {
    loop->RunFrame();
    // Counts over the whole life of the object, across relaunches.
    ++frames;
}

// The click goes to the widget's centre on the canvas, so whatever lies in front there receives
// it; ask Reachable first where that matters.
void ExploreGame::Press(engine::Widget& widget) {
    const engine::Vec2 centre = widget.CanvasRect().Centre();
    Click(centre.x, centre.y);
}

bool ExploreGame::Press(std::string_view widgetName) {
    engine::Widget* widget = Shown(widgetName);
    if (widget == nullptr) {
        return false;
    }
    Press(*widget);
    // True says that the click was queued, not that the widget has reacted.
    return true;
}

void ExploreGame::Click(float x, float y) {
    input->Push({engine::InputEvent::Type::PointerDown, {x, y}});
    input->Push({engine::InputEvent::Type::PointerUp, {x, y}});
}

void ExploreGame::RightClick(float x, float y) {
    input->Push({engine::InputEvent::Type::SecondaryClick, {x, y}});
}

void ExploreGame::Wheel(float turn) {
    input->Push({engine::InputEvent::Type::Wheel, {}, turn});
}

void ExploreGame::PressKey(engine::Key key) {
    input->Push({engine::InputEvent::Type::KeyDown, {}, 0.0f, key});
    input->Push({engine::InputEvent::Type::KeyUp, {}, 0.0f, key});
}

// A hit on a descendant counts as well, so the search climbs from the widget that was hit through
// its parents.
bool ExploreGame::Reachable(engine::Widget& widget) const {
    for (const engine::Widget* hit = loop->CurrentScene()->Root().HitTest(
             widget.CanvasRect().Centre());
         hit != nullptr; hit = hit->Parent()) {
        if (hit == &widget) {
            return true;
        }
    }
    return false;
}

std::string ExploreGame::SceneName() const {
    return loop->CurrentScene()->Name();
}

engine::Widget* ExploreGame::Shown(std::string_view widgetName) const {
    return loop->CurrentScene()->Root().FindDescendant(widgetName, true);
}

StoryManager* ExploreGame::Story() const {
    return loop->CurrentScene() != nullptr ? loop->CurrentScene()->FindComponent<StoryManager>()
                                           : nullptr;
}

MapManager* ExploreGame::Map() const {
    return loop->CurrentScene()->FindComponent<MapManager>();
}

SystemManager* ExploreGame::System() const {
    return loop->CurrentScene()->FindComponent<SystemManager>();
}

// Empty when the scene has no story. Only the three place fields are filled in, which avoids
// reading the whole store.
std::string ExploreGame::Place() const {
    const StoryManager* story = Story();
    if (story == nullptr) {
        return {};
    }
    StoryState state;
    state.chapter = story->nowChapterNum;
    state.section = story->nowSectionNum;
    state.line = story->nowTalkNum;
    return state.Place();
}

StoryState ExploreGame::State() const {
    StoryState state;
    for (const std::string& key : ProgressKeys()) {
        // Keys the store lacks stay out of the state, so Resume does not write zeros for them.
        if (prefs->HasKey(key)) {
            state.keys.emplace(key, prefs->GetInt(key));
        }
    }
    if (const StoryManager* story = Story()) {
        state.chapter = story->nowChapterNum;
        state.section = story->nowSectionNum;
        state.line = story->nowTalkNum;
        state.seenOptions = story->allChoiceFlag4;
    }
    if (const MapManager* map = Map()) {
        state.room = static_cast<int>(map->selectingRoom);
        state.roomSection = map->selectingSection;
        // The classes are worked out from the table the running game has loaded. Resume does not
        // need them; they serve Identity.
        state.roomClasses = RoomClasses(map->movePointList);
    }
    return state;
}

}  // namespace yonkai::explore

#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ExploreFlow.h"
#include "platform/audio/SilentAudio.h"
#include "platform/capture/CanvasCapture.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/SceneRegistry.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/input/Input.h"
#include "platform/storage/PreferencesStore.h"

namespace engine {
class Log;
struct LogLine;
class Resources;
class TextSystem;
class Widget;
}  // namespace engine

namespace yonkai {

class MapManager;
class StoryManager;
class SystemManager;

namespace explore {

// The story writes its flag gains and exploration keys at error level on
// purpose; every other error line is a fault.
bool Intended(const engine::LogLine& line);

// Everything a run keeps that decides what the story does next: where it
// stands, the store's progress keys (flags, exploration marks, the map's
// counters) and the two things the Game scene keeps only in memory, the
// room picked last and the marks of a see-all choice.
struct StoryState {
    int chapter = 0;
    int section = 0;
    int line = 0;  // position in the section, from 0
    std::map<std::string, int, std::less<>> keys;
    int room = 0;
    int roomSection = 0;
    std::array<bool, 4> seenOptions{};
    // Rooms of the furthest map that the game's rules cannot tell apart share
    // a class: the same section to go to, and the same floor rule.
    std::vector<int> roomClasses;

    // Whether the room is marked explored on the furthest map.
    bool Explored(int room) const;
    int ClassOf(int room) const;

    // What tells two states apart for the future of the story. The marks of
    // maps behind the furthest one are never read again, so they are left
    // out; on the furthest map only how many rooms of each class are marked
    // counts, since rooms of one class behave alike. At a map (`atMap`) the
    // room picked last does not count either: the player picks anew. A flag,
    // and each of the pseudo-keys below, counts only while `readable` says a
    // line ahead may read it.
    static constexpr std::string_view kRoomKey = StoryFlow::kRoom;
    static constexpr std::string_view kSeenOptionsKey = StoryFlow::kSeenOptions;
    static constexpr std::string_view kMarksKey = StoryFlow::kMarks;
    std::string Identity(bool atMap,
                         const std::function<bool(std::string_view key)>& readable) const;
    // "chapter:section:line" with the line counted from 1, as --warp takes it.
    std::string Place() const;
    // The game's command line that starts at this state.
    std::string WarpCommand() const;
};

// One headless copy of the game: its own in-memory store, clock and frame
// loop over shared resources, fonts and log. Started either from the launch
// or at a state, and driven a frame at a time.
class ExploreGame {
public:
    ExploreGame(const engine::SceneRegistry& registry, engine::Resources& resources,
                engine::TextSystem* text, engine::Log& log, std::filesystem::path dataDir);
    ~ExploreGame();

    // The game as a player opens it: splash, then title.
    void Launch();
    // The Game scene at `state`, as a load would put it there.
    void Resume(const StoryState& state);

    void RunFrame();
    std::uint64_t Frames() const { return frames; }

    // Input for the next frame.
    void Press(engine::Widget& widget);
    // False when no shown widget has that name.
    bool Press(std::string_view widgetName);
    void Click(float x, float y);
    void RightClick(float x, float y);
    // Positive turns the wheel up.
    void Wheel(float turn);
    void PressKey(engine::Key key);

    // Whether a click at the widget's centre reaches it (no fade or panel
    // in front).
    bool Reachable(engine::Widget& widget) const;
    std::string SceneName() const;
    engine::Widget* Shown(std::string_view widgetName) const;
    // Null between two scenes, while the next one is being built.
    StoryManager* Story() const;
    MapManager* Map() const;
    SystemManager* System() const;
    StoryState State() const;
    // Where the story stands, as StoryState::Place gives it, without the keys.
    std::string Place() const;
    // Goes up each time a progress key of the store takes another value.
    std::uint64_t ProgressVersion() const { return progressVersion; }

private:
    void Start(std::string_view scene);
    void WatchProgress();

    const engine::SceneRegistry& registry;
    engine::Resources& resources;
    engine::TextSystem* text;
    engine::Log& log;
    std::filesystem::path dataDir;
    engine::HeadlessHost host;
    engine::SilentAudio audio;
    engine::CanvasCapture capture;
    std::unique_ptr<engine::FixedStepClock> clock;
    std::unique_ptr<engine::Input> input;
    std::unique_ptr<engine::PreferencesStore> prefs;
    std::unique_ptr<engine::FrameLoop> loop;
    std::uint64_t frames = 0;
    std::uint64_t progressVersion = 0;
    std::map<std::string, int, std::less<>> progressValues;
};

}  // namespace explore
}  // namespace yonkai

#include "story/StoryManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/widgets/Widget.h"
#include "story/StoryLoader.h"
#include "system/BGMManager.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

// What goes on from a line without a tap: a jump, a map, a move to another
// section or chapter, a dead end.
bool LeadsOnByItself(Define::Action action) {
    using Action = Define::Action;
    switch (action) {
        case Action::Jump:
        case Action::ChangeSection:
        case Action::ChangeChapter:
        case Action::WorldMap:
        case Action::ReSelectWorldMap:
        case Action::MoveCheckingPlace:
        case Action::DeadEnd:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Auto mode waits `autoSpeed` after a line is typed out; skip mode taps at
// this interval whatever the line is doing.
constexpr float kSkipInterval = 0.1f;

void StoryManager::OnSceneStart() {
    InitGame();
    LoadStory();
    ActionCheck();
}

// A player who quits (or whose game is ended) comes back to the line on the
// screen. A move under way has already stored where it goes, and during a
// fade the line on the screen is not where the story stands, so the stored
// position is kept then.
void StoryManager::OnSceneEnd() {
    engine::PreferencesStore& prefs = GetServices().prefs;
    const bool settled = prefs.GetInt(Define::chapterData, 0) == nowChapterNum &&
                         prefs.GetInt(Define::sectionData, 0) == nowSectionNum &&
                         !storyDataList.empty() &&
                         (FadeObject == nullptr || !FadeObject->IsShown());
    if (settled) {
        prefs.SetInt(Define::talkData, nowTalkNum);
    }
}

void StoryManager::InitGame() {
    canTap = true;
    const engine::PreferencesStore& prefs = GetServices().prefs;
    nowChapterNum = prefs.GetInt(Define::chapterData, 0);
    nowSectionNum = prefs.GetInt(Define::sectionData, 0);
    nowTalkNum = prefs.GetInt(Define::talkData, 0);
    state = State::Idle;
    isPlaying = true;

    std::vector<std::string> backgrounds;
    for (int place = 0; place < MemberCount<Define::Place>(); ++place) {
        const auto member = static_cast<Define::Place>(place);
        backgrounds.push_back("Images/BackGround/" + std::string(NameOf(member)));
    }
    bgSprite = GetScene().Sprites(std::move(backgrounds));
}

void StoryManager::LoadStory() {
    const StoryLoader loader(GetServices().resources, GetServices().prefs, GetServices().log,
                             csvReader, *this, *bgmManager);
    LoadedStory loaded = loader.LoadStory();
    storyDataList = std::move(loaded.storyDataList);
    reportedEnd = false;
    nowTalkData = std::move(loaded.nowTalkData);
    nowTalkNum = loaded.nowTalkNum;
}

void StoryManager::Tick(float deltaSeconds) {
    if (!isPlaying || systemManager == nullptr) {
        return;
    }
    if (systemManager->isAutoMode) {
        if (autoWait) {
            return;
        }
        delta += deltaSeconds;
        if (delta > systemManager->autoSpeed) {
            delta = 0.0f;
            TapAction();
            autoWait = true;
        }
    } else if (systemManager->isSkipMode) {
        delta += deltaSeconds;
        if (delta > kSkipInterval) {
            delta = 0.0f;
            TapAction();
        }
    }
}

double StoryManager::SecondsUntilDue() const {
    if (!isPlaying || systemManager == nullptr) {
        return engine::kNothingDue;
    }
    if (systemManager->isAutoMode) {
        return autoWait ? engine::kNothingDue : std::max(0.0f, systemManager->autoSpeed - delta);
    }
    if (systemManager->isSkipMode) {
        return std::max(0.0f, kSkipInterval - delta);
    }
    return engine::kNothingDue;
}

void StoryManager::TapAction() {
    if (!canTap) {
        return;
    }
    if (state == State::PlayingText) {
        interruption = true;
        return;
    }
    interruption = false;
    if (nowTalkNum + 1 >= static_cast<int>(storyDataList.size())) {
        // A line that leads on by itself ends its section on purpose: a tap
        // while it plays out only waits for it.
        if (LeadsOnByItself(nowTalkData.action)) {
            return;
        }
        // The section ends here without leading anywhere: a fault of the
        // script. The story stays on its last line and the menu still works.
        if (!reportedEnd) {
            reportedEnd = true;
            GetServices().log.Error("セクションの最後の行 (" + std::to_string(nowTalkNum) +
                                    ") から先がありません。この行に留まります");
        }
        return;
    }
    ++nowTalkNum;
    ActionCheck();
}

void StoryManager::SetTalkData() {
    if (storyDataList.empty()) {
        nowTalkNum = 0;
        nowTalkData = StoryData{};
        return;
    }
    const int last = static_cast<int>(storyDataList.size()) - 1;
    if (nowTalkNum > last || nowTalkNum < 0) {
        // The script let the story run past its end: stay on the last line.
        GetServices().log.Error("会話番号 " + std::to_string(nowTalkNum) +
                                " はセクションの外です (行数 " + std::to_string(last + 1) +
                                ")。最後の行に留まります");
        nowTalkNum = nowTalkNum < 0 ? 0 : last;
    }
    nowTalkData = storyDataList[static_cast<std::size_t>(nowTalkNum)];
}

void StoryManager::SaveData(int saveNumber) {
    engine::Log& log = GetServices().log;
    engine::PreferencesStore& prefs = GetServices().prefs;
    log.Info("SaveData");
    const std::string n = std::to_string(saveNumber);
    prefs.SetInt(std::string(Define::chapterData) + n, nowChapterNum);
    prefs.SetInt(std::string(Define::sectionData) + n, nowSectionNum);
    prefs.SetInt(std::string(Define::talkData) + n, nowTalkNum);
    log.Info("Chapter" + std::to_string(nowChapterNum) + " Section" +
             std::to_string(nowSectionNum) + " talkNum" + std::to_string(nowTalkNum));
}

void StoryManager::ShowLinesAgain(std::vector<StoryData> lines) {
    storyDataList = std::move(lines);
    reportedEnd = false;
    StopTask(typingTask);
    typingTask = engine::TaskScheduler::kNoTask;
    nowTalkNum = std::clamp(nowTalkNum, 0, static_cast<int>(storyDataList.size()) - 1);
    state = State::Idle;
    interruption = false;
    canTap = true;
    ActionCheck();
}

}  // namespace yonkai

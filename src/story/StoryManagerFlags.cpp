// Flags, jumps and exploration checks: the branches of a section besides
// its choices.
#include "map/MapManager.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/text/Utf.h"
#include "platform/widgets/Image.h"
#include "story/AlphaSteps.h"
#include "story/FlagKeys.h"
#include "story/StoryManager.h"

namespace yonkai {

namespace {

// The two flag names that the check column reads from the map's counters
// rather than from gained flags.
constexpr std::u16string_view kRoomCountFlag = u"FLAG1";
constexpr std::u16string_view kOnceFlag = u"FLAG3";
constexpr float kExploredFadeStep = 0.02f;

}  // namespace

// Line numbers in the script count from 1, so a section of 12 lines accepts 1 to 12 and refuses 0
// and 13. A refusal is only logged: the caller has to check before it changes nowTalkNum, and must
// leave the story open to taps.
bool StoryManager::IsLineOfSection(int lineNumber, const char* what) {
    if (lineNumber >= 1 && lineNumber <= static_cast<int>(storyDataList.size())) {
        return true;
    }
    GetServices().log.Error(std::string(what) + " の行番号 " + std::to_string(lineNumber) +
                            " はこのセクションにありません (行数 " +
                            std::to_string(storyDataList.size()) + ")。会話番号 " +
                            std::to_string(nowTalkNum) + " に留まります");
    return false;
}

// Stores 1 under the key that FlagJump later reads for the same name, so gaining a flag twice
// changes nothing in the store. A line without a flag name returns early and leaves the log
// entries enabled.
void StoryManager::GetFlag() {
    if (nowTalkData.gotFlag.empty()) {
        return;
    }
    GetServices().prefs.SetInt(FlagKey(nowTalkData.gotFlag), 1);
    GetServices().log.Error(engine::ToUtf8(nowTalkData.gotFlag) + "フラグ獲得");
    DisableAllLog();
}

// Not a pure question: asking about kOnceFlag changes the store, so a line's check must call this
// exactly once.
bool StoryManager::FlagJump() {
    engine::Log& log = GetServices().log;
    engine::PreferencesStore& prefs = GetServices().prefs;
    const std::u16string& name = nowTalkData.checkFlag;
    log.Info("フラグチェック" + engine::ToUtf8(name));
    bool holds = false;
    if (name == kRoomCountFlag) {
        holds = prefs.GetInt(RoomCountKey(), 0) >= kRoomsForRoomCountFlag;
    } else if (name == kOnceFlag) {
        holds = prefs.GetInt(OnceFlagKey(), 0) >= 1;
        // The first check finds 0, answers false and stores 1; the next one reads that 1 and
        // answers true. holds keeps the value read before the write.
        if (!holds) {
            prefs.SetInt(OnceFlagKey(), 1);
        }
    } else {
        holds = prefs.GetInt(FlagKey(name), 0) >= 1;
    }
    log.Info(holds ? "フラグTrue" : "フラグFalse");
    return holds;
}

// The three checks take no tap until they have shown their line: a tap in
// between (a player's, or skip mode's) would move the story on from the
// check's own line and skip the line the check leads to.
engine::FrameTask StoryManager::Jump() {
    GetServices().log.Info("Jump");
    canTap = false;
    co_await engine::NextFrame{};
    canTap = true;
    if (!IsLineOfSection(nowTalkData.jumpNum, "Jump")) {
        co_return;
    }
    nowTalkNum = nowTalkData.jumpNum - 1;
    GetServices().log.Info("nowTalkNum");
    ActionCheck();
}

// A flag that holds leads to jumpNum, one that doesn't to the line right after. Each way out has
// to set canTap again, or the story would stay deaf to taps.
engine::FrameTask StoryManager::FlagCheck() {
    GetServices().log.Info("FlagCheck");
    canTap = false;
    co_await engine::NextFrame{};
    if (FlagJump()) {
        if (!IsLineOfSection(nowTalkData.jumpNum, "FlagCheck")) {
            canTap = true;
            co_return;
        }
        nowTalkNum = nowTalkData.jumpNum - 1;
        GetServices().log.Info(std::to_string(nowTalkNum));
    } else {
        ++nowTalkNum;
    }
    canTap = true;
    ActionCheck();
}

// The first visit to a room goes on to the next line and marks the room; later visits fade out the
// overlay and jump to jumpNum.
engine::FrameTask StoryManager::UnexploredCheck() {
    engine::Log& log = GetServices().log;
    engine::PreferencesStore& prefs = GetServices().prefs;
    log.Info("UnexploredCheck");
    canTap = false;
    const int map = mapManager != nullptr ? mapManager->nowMap : 0;
    const Room room = mapManager != nullptr ? mapManager->selectingRoom : Room::CookRoom;
    const std::string key =
        std::string(Define::Unexplored) + std::to_string(map) + std::string(NameOf(room));
    log.Error("key:\n" + key);

    // The stored value runs against the key's name: 0 or nothing stored means unexplored, 1 means
    // explored. The key joins map number and room name, so the same room on another map counts
    // separately.
    if (prefs.GetInt(key, 0) == 0) {
        log.Info("未探索");
        ++nowTalkNum;
        prefs.SetInt(key, 1);
        co_await engine::NextFrame{};
    } else {
        log.Info("探索済み");
        if (!IsLineOfSection(nowTalkData.jumpNum, "UnexploredCheck")) {
            canTap = true;
            co_return;
        }
        fadeColor.a = 1.0f;
        nowTalkNum = nowTalkData.jumpNum - 1;
        co_await StepAlpha(&fadeColor.a, -kExploredFadeStep, [&] {
            if (FadeImage != nullptr) {
                FadeImage->SetColor(fadeColor);
            }
        });
        if (FadeObject != nullptr) {
            FadeObject->SetShown(false);
        }
        // PlayText finishes a line at once when it finds interruption set, so a leftover one must
        // not reach the line jumped to.
        state = State::Idle;
        interruption = false;
        canTap = true;
        co_await engine::NextFrame{};
    }
    log.Info("nowTalkNum");
    canTap = true;
    ActionCheck();
}

}  // namespace yonkai

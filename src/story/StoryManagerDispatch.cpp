// Routing each line's action: what leaves the line at once, what is shown
// with it, and what happens when its text is complete.
#include "map/MapManager.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/widgets/Widget.h"
#include "story/StoryManager.h"

namespace yonkai {

namespace {

using Action = Define::Action;

}  // namespace

// Plays the line at nowTalkNum, which callers set first. Script line numbers count from 1 and
// nowTalkNum from 0, so Choice(12) stores 11 before calling here. The action is tried in two
// steps: ActionCheck_1 takes lines that leave without showing text, and ActionCheck_2 sets up the
// rest before their typing starts.
void StoryManager::ActionCheck() {
    engine::Log& log = GetServices().log;
    log.Info("アクションチェック" + std::to_string(nowTalkNum));
    SetTalkData();
    // A line with map 0 leaves the button as it was; nothing here hides it.
    if (nowTalkData.map != 0 && mapButton != nullptr) {
        mapButton->SetShown(true);
    }
    // In the Wait state the line gets no handler, no stage change and no typing, but the map
    // button above has already been updated.
    if (state == State::Wait) {
        return;
    }
    ActionCheck_1();
    if (actionChecked) {
        return;
    }
    const int shown = nowTalkNum;
    ActionCheck_2();
    if (nowTalkNum != shown) {
        // The line's handler already moved the story on (a see-all choice's
        // exit shows its next line itself): this line is not typed.
        return;
    }
    // One typing task at a time: a line shown while the previous one is
    // still typing (its state changed under it by a panel) takes over the
    // text label instead of typing into it alongside the old task.
    StopTask(typingTask);
    // Started as a line task so that EndLineTasks ends it too; the id is kept so that the next
    // line can stop just the typing.
    typingTask = StartLineTask(PlayText());
}

// Answers through actionChecked: set up front, and cleared only by the default case. A new action
// that replaces its line needs a case here, or it falls through to ActionCheck_2 and is typed.
void StoryManager::ActionCheck_1() {
    engine::Log& log = GetServices().log;
    actionChecked = true;
    switch (nowTalkData.action) {
        case Action::MovePlace:
            log.Info("場所移動");
            StartLineTask(MovePlace());
            // This line never reaches ActionCheck_2, where other lines get their sound effect
            // check.
            CheckSE();
            break;
        case Action::Jump:
            log.Info("会話番号ジャンプ");
            StartLineTask(Jump());
            break;
        case Action::ChangeSection:
            log.Info("セクション遷移");
            StartLineTask(ChangeSection());
            break;
        case Action::ChangeChapter:
            log.Info("チャプター遷移");
            StartLineTask(NextChapter());
            break;
        case Action::FlagCheck:
            log.Info("フラグチェック");
            StartLineTask(FlagCheck());
            break;
        case Action::Unexplored:
            log.Info("未探索チェック");
            StartLineTask(UnexploredCheck());
            break;
        case Action::MoveCheckingPlace:
            if (mapManager != nullptr) {
                mapManager->MoveCheckingPlace();
            }
            log.Info("直近に選んだ場所に移動");
            break;
        default:
            actionChecked = false;
            break;
    }
}

// Sets the stage before the action runs, since effects build on it: a portrait fade-out, for one,
// starts from the portrait's present colour.
void StoryManager::ActionCheck_2() {
    GetServices().log.Info("アクションチェック２");
    CheckBGM();
    CheckSE();
    SetCharacterImage();
    SetBackGround();
    GetFlag();
    // Taps are off unless a case turns them on. Choices give them back when an option is taken or
    // time runs out, and timed effects when they finish.
    canTap = false;

    switch (nowTalkData.action) {
        case Action::Sprite:
            GetServices().log.Info("画像カットイン");
            ShowSpriteCut(true);
            break;
        case Action::Choice2:
            GetServices().log.Info("選択肢２");
            ShowChoice(2, ChoiceType::Normal);
            break;
        case Action::Choice3:
            GetServices().log.Info("選択肢３");
            ShowChoice(3, ChoiceType::Normal);
            break;
        case Action::Choice4:
            GetServices().log.Info("選択肢４");
            ShowChoice(4, ChoiceType::Normal);
            break;
        case Action::AllChoice4:
            GetServices().log.Info("全選択４");
            ShowChoice(4, ChoiceType::All);
            break;
        case Action::TimeChoice2:
            // With no option taken in five seconds, the timer hides both buttons and calls
            // TapAction, so a time-out goes on from this line instead of jumping.
            GetServices().log.Info("時間制選択肢２");
            ShowChoice(2, ChoiceType::Time);
            break;
        // Fade, Telop, TimeRug and the portrait fades end by calling TapAction themselves. The
        // white and black outs and ins only give taps back and stay on the line.
        case Action::Fade:
            GetServices().log.Info("フェード 間");
            StartLineTask(Fade());
            break;
        case Action::Telop:
            GetServices().log.Info("テロップ");
            StartLineTask(Telop());
            break;
        case Action::TimeRug:
            GetServices().log.Info("タイムラグ");
            StartLineTask(Rug());
            break;
        case Action::CharacterFadeOut_L:
            GetServices().log.Info("キャラフェードアウトL");
            StartLineTask(CharaFadeOut(Define::Pos::Left));
            break;
        case Action::CharacterFadeIn_L:
            GetServices().log.Info("キャラフェードインL");
            StartLineTask(CharaFadeIn(Define::Pos::Left));
            break;
        case Action::CharacterFadeOut_C:
            GetServices().log.Info("キャラフェードアウトC");
            StartLineTask(CharaFadeOut(Define::Pos::Center));
            break;
        case Action::CharacterFadeIn_C:
            GetServices().log.Info("キャラフェードインC");
            StartLineTask(CharaFadeIn(Define::Pos::Center));
            break;
        case Action::CharacterFadeOut_R:
            GetServices().log.Info("キャラフェードアウトR");
            StartLineTask(CharaFadeOut(Define::Pos::Right));
            break;
        case Action::CharacterFadeIn_R:
            GetServices().log.Info("キャラフェードインR");
            StartLineTask(CharaFadeIn(Define::Pos::Right));
            break;
        case Action::WhiteOut:
            GetServices().log.Info("ホワイトアウト");
            StartLineTask(BlackWhiteOut(BlackWhite::White));
            break;
        case Action::BlackOut:
            GetServices().log.Info("ブラックアウト");
            StartLineTask(BlackWhiteOut(BlackWhite::Black));
            break;
        case Action::WhiteIn:
            GetServices().log.Info("ホワイトイン");
            StartLineTask(BlackWhiteIn(BlackWhite::White));
            break;
        case Action::BlackIn:
            GetServices().log.Info("ブラックイン");
            StartLineTask(BlackWhiteIn(BlackWhite::Black));
            break;
        // DeadEnd never sets canTap itself; it relies on the false set above.
        case Action::DeadEnd:
            GetServices().log.Info("デッドエンド");
            StartLineTask(DeadEnd());
            break;
        case Action::ChangeScene:
            // No handler exists for these lines: they play as plain lines, so
            // that the story cannot lock on one.
            GetServices().log.Info("場所遷移");
            canTap = true;
            break;
        case Action::ShowStill:
            GetServices().log.Info("スチル表示");
            canTap = true;
            ShowStill(true);
            break;
        case Action::HideStill:
            GetServices().log.Info("スチル削除");
            canTap = true;
            ShowStill(false);
            break;
        // Map lines are typed like plain ones here; their map opens in ActionCheck_3.
        default:  // Label, WorldMap, ReSelectWorldMap, None
            canTap = true;
            break;
    }
}

// Reads the action from the list at nowTalkNum. In a section of 40 lines, 0 to 39 are valid; any
// other position falls back to nowTalkData.
void StoryManager::ActionCheck_3() {
    const Action action = nowTalkNum >= 0 && nowTalkNum < static_cast<int>(storyDataList.size())
                              ? storyDataList[static_cast<std::size_t>(nowTalkNum)].action
                              : nowTalkData.action;
    if (action == Action::WorldMap || action == Action::ReSelectWorldMap) {
        GetServices().log.Info(action == Action::WorldMap ? "ワールドマップ"
                                                          : "ワールドマップ再選択");
        SetMapData();
        if (mapButton != nullptr) {
            mapButton->SetShown(true);
        }
        if (mapBackBrack != nullptr) {
            mapBackBrack->SetShown(true);
        }
        // The map now decides where the story goes, so taps must not move it on. The early return
        // also leaves autoWait unchanged.
        canTap = false;
        isPlaying = false;
        return;
    }
    autoWait = false;
}

void StoryManager::SetMapData() {
    GetServices().log.Info("SetMapData" + std::to_string(nowTalkData.map));
    if (mapManager != nullptr) {
        mapManager->MakeMap(nowTalkData.map);
    }
}

}  // namespace yonkai

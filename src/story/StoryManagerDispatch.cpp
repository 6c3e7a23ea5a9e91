// Routing each line's action: what leaves the line at once, what is shown
// with it, and what happens when its text is complete.
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/widgets/Widget.h"
#include "story/StoryManager.h"

namespace yonkai {

namespace {

using Action = Define::Action;

}  // namespace

void StoryManager::ActionCheck() {
    engine::Log& log = GetServices().log;
    log.Info("アクションチェック" + std::to_string(nowTalkNum));
    SetTalkData();
    if (nowTalkData.map != 0 && mapButton != nullptr) {
        mapButton->SetShown(true);
    }
    if (state == State::Wait) {
        return;
    }
    ActionCheck_1();
    if (actionChecked) {
        return;
    }
    ActionCheck_2();
    // One typing task at a time: a line shown while the previous one is
    // still typing (its state changed under it by a panel) takes over the
    // text label instead of typing into it alongside the old task.
    StopTask(typingTask);
    typingTask = StartTask(PlayText());
}

void StoryManager::ActionCheck_1() {
    engine::Log& log = GetServices().log;
    actionChecked = true;
    switch (nowTalkData.action) {
        case Action::MovePlace:
            log.Info("場所移動");
            StartTask(MovePlace());
            CheckSE();
            break;
        case Action::Jump:
            log.Info("会話番号ジャンプ");
            StartTask(Jump());
            break;
        case Action::ChangeSection:
            log.Info("セクション遷移");
            StartTask(ChangeSection());
            break;
        case Action::ChangeChapter:
            log.Info("チャプター遷移");
            StartTask(NextChapter());
            break;
        case Action::FlagCheck:
            log.Info("フラグチェック");
            StartTask(FlagCheck());
            break;
        case Action::Unexplored:
            log.Info("未探索チェック");
            StartTask(UnexploredCheck());
            break;
        case Action::MoveCheckingPlace:
            log.Info("直近に選んだ場所に移動");
            break;
        default:
            actionChecked = false;
            break;
    }
}

void StoryManager::ActionCheck_2() {
    GetServices().log.Info("アクションチェック２");
    CheckBGM();
    CheckSE();
    SetCharacterImage();
    SetBackGround();
    GetFlag();
    canTap = false;

    switch (nowTalkData.action) {
        case Action::Sprite:
            GetServices().log.Info("画像カットイン");
            ShowSpriteCut(true);
            break;
        case Action::Choice2:
            ReleaseTaps("選択肢２");
            break;
        case Action::Choice3:
            ReleaseTaps("選択肢３");
            break;
        case Action::Choice4:
            ReleaseTaps("選択肢４");
            break;
        case Action::AllChoice4:
            ReleaseTaps("全選択４");
            break;
        case Action::TimeChoice2:
            ReleaseTaps("時間制選択肢２");
            break;
        case Action::Fade:
            ReleaseTaps("フェード 間");
            break;
        case Action::Telop:
            ReleaseTaps("テロップ");
            break;
        case Action::TimeRug:
            ReleaseTaps("タイムラグ");
            break;
        case Action::CharacterFadeOut_L:
            ReleaseTaps("キャラフェードアウトL");
            break;
        case Action::CharacterFadeIn_L:
            ReleaseTaps("キャラフェードインL");
            break;
        case Action::CharacterFadeOut_C:
            ReleaseTaps("キャラフェードアウトC");
            break;
        case Action::CharacterFadeIn_C:
            ReleaseTaps("キャラフェードインC");
            break;
        case Action::CharacterFadeOut_R:
            ReleaseTaps("キャラフェードアウトR");
            break;
        case Action::CharacterFadeIn_R:
            ReleaseTaps("キャラフェードインR");
            break;
        case Action::WhiteOut:
            ReleaseTaps("ホワイトアウト");
            break;
        case Action::BlackOut:
            ReleaseTaps("ブラックアウト");
            break;
        case Action::WhiteIn:
            ReleaseTaps("ホワイトイン");
            break;
        case Action::BlackIn:
            ReleaseTaps("ブラックイン");
            break;
        case Action::DeadEnd:
            ReleaseTaps("デッドエンド");
            break;
        case Action::ChangeScene:
            // No handler exists for these lines: they play as plain lines, so
            // that the story cannot lock on one.
            ReleaseTaps("場所遷移");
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
        default:  // Label, WorldMap, ReSelectWorldMap, None
            canTap = true;
            break;
    }
}

void StoryManager::ActionCheck_3() {
    const Action action = nowTalkNum >= 0 && nowTalkNum < static_cast<int>(storyDataList.size())
                              ? storyDataList[static_cast<std::size_t>(nowTalkNum)].action
                              : nowTalkData.action;
    if (action == Action::WorldMap || action == Action::ReSelectWorldMap) {
        GetServices().log.Info(action == Action::WorldMap ? "ワールドマップ"
                                                          : "ワールドマップ再選択");
        if (mapButton != nullptr) {
            mapButton->SetShown(true);
        }
        if (mapBackBrack != nullptr) {
            mapBackBrack->SetShown(true);
        }
        canTap = false;
        isPlaying = false;
        return;
    }
    autoWait = false;
}

void StoryManager::ReleaseTaps(const char* debugLine) {
    GetServices().log.Info(debugLine);
    canTap = true;
}

}  // namespace yonkai

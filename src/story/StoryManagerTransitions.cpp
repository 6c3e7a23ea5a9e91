// Moving through the story: place moves, section and chapter changes, the
// reload of a section in place and the replay of an earlier line, each
// behind the fade overlay.
#include "map/MapManager.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/resources/Resources.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/widgets/GroupFader.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/StageSprite.h"
#include "story/AlphaSteps.h"
#include "story/StoryLoader.h"
#include "story/StoryManager.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

constexpr float kFastStep = 0.02f;
constexpr float kSlowStep = 0.01f;
constexpr double kCaptionCharacterSeconds = 0.2;

// The closing caption of a chapter the table has none for.
std::u16string DefaultCaption(int chapter) {
    std::u16string caption = u"第";
    for (const char digit : std::to_string(chapter)) {
        caption += static_cast<char16_t>(digit);
    }
    return caption + u"章 END...";
}

}  // namespace

engine::FrameTask StoryManager::NextChapter() {
    canTap = false;
    state = State::Wait;
    engine::PreferencesStore& prefs = GetServices().prefs;
    prefs.SetInt(Define::chapterData, nowChapterNum + 1);
    prefs.SetInt(Define::sectionData, 0);
    co_await engine::Seconds{2.0};

    engine::Color black{0.0f, 0.0f, 0.0f, 0.0f};
    if (nextChapterObj != nullptr) {
        nextChapterObj->SetColor(black);
        nextChapterObj->SetShown(true);
    }
    co_await StepAlpha(&black.a, kSlowStep, [&] { engine::TintIfPresent(nextChapterObj, black); });
    co_await engine::Seconds{1.0};

    const std::u16string caption =
        nowChapterNum >= 0 && nowChapterNum < static_cast<int>(nextStr.size())
            ? nextStr[static_cast<std::size_t>(nowChapterNum)]
            : DefaultCaption(nowChapterNum);
    count = 0;
    std::u16string shown;
    for (const char16_t unit : caption) {
        shown += unit;
        ++count;
        if (nextText != nullptr) {
            nextText->SetText(shown);
        }
        co_await engine::Seconds{kCaptionCharacterSeconds};
    }
    co_await engine::Seconds{2.0};
    GetServices().scenes.LoadScene("ChapterChange");
}

engine::FrameTask StoryManager::ChangeSection() {
    canTap = false;
    engine::Color fade{0.0f, 0.0f, 0.0f, 0.0f};
    engine::TintIfPresent(FadeImage, fade);
    engine::ShowIfPresent(FadeObject, true);
    engine::ShowIfPresent(FadeImage, true);
    co_await StepAlpha(&fade.a, kFastStep, [&] { engine::TintIfPresent(FadeImage, fade); });

    const int section = nowTalkData.jumpNum;
    const std::string script = StoryResourceName(nowChapterNum, section);
    if (!GetServices().resources.Find(script, {".csv", ".txt"})) {
        // No such section: come back out of the fade on the line we were on.
        GetServices().log.Error("セクション遷移先の台本がありません: " + script + " (会話番号 " +
                                std::to_string(nowTalkNum) + " に留まります)");
        co_await StepAlpha(&fade.a, -kFastStep, [&] { engine::TintIfPresent(FadeImage, fade); });
        engine::ShowIfPresent(FadeObject, false);
        canTap = true;
        co_return;
    }
    engine::PreferencesStore& prefs = GetServices().prefs;
    prefs.SetInt(Define::sectionData, section);
    nowSectionNum = section;
    nowTalkNum = 0;
    prefs.SetInt(Define::talkData, 0);
    ReloadScene();
}

void StoryManager::ReloadScene() {
    storyDataList.clear();
    EndLineTasks();
    // A move to a room picked on the map would fade against the reload's
    // fade, and at its end take the story to that room instead of the line
    // loaded.
    if (mapManager != nullptr) {
        mapManager->CancelMove();
    }
    StartLineTask(Reload());
}

void StoryManager::EndLineTasks() {
    for (const engine::TaskScheduler::TaskId id : lineTasks) {
        StopTask(id);
    }
    lineTasks.clear();
    typingTask = engine::TaskScheduler::kNoTask;
    timeChoiceTask = engine::TaskScheduler::kNoTask;
    waitTimeChoice = false;
    // Whatever comes next lets taps in again once it shows its line.
    canTap = false;
    interruption = false;
    // A chapter change cut short held the story too; only an open panel
    // still does.
    state = systemManager != nullptr && systemManager->IsHoldingStory() ? State::Wait : State::Idle;
    engine::ShowIfPresent(ChoicePanel, false);
    engine::ShowIfPresent(Choice4Panel, false);
    // An effect cut short leaves its overlay up.
    engine::ShowIfPresent(blackOutObj, false);
    engine::ShowIfPresent(telopCG, false);
    engine::ShowIfPresent(deadImage, false);
    engine::ShowIfPresent(nextChapterObj, false);
}

engine::TaskScheduler::TaskId StoryManager::StartLineTask(engine::FrameTask task) {
    const engine::TaskScheduler::TaskId id = StartTask(std::move(task));
    if (id != engine::TaskScheduler::kNoTask) {
        lineTasks.push_back(id);
    }
    return id;
}

engine::FrameTask StoryManager::Reload() {
    engine::Log& log = GetServices().log;
    const engine::PreferencesStore& prefs = GetServices().prefs;
    log.Info("Reload");
    nowChapterNum = prefs.GetInt(Define::chapterData, 0);
    nowSectionNum = prefs.GetInt(Define::sectionData, 0);

    RemoveAllLog();
    engine::ShowIfPresent(ChoicePanel, false);
    engine::ShowIfPresent(Choice4Panel, false);
    engine::ShowIfPresent(mapBackBrack, false);
    if (systemManager != nullptr) {
        systemManager->StopAutoAndSkip();
    }

    log.Info("セクション番号" + std::to_string(nowSectionNum));
    LoadStory();
    // The stored line is the one before the line to show, as the tap below
    // moves on one; a line past the section's end (an edited or damaged
    // store) shows its last line instead of nothing.
    nowTalkNum = PositionBeforeOpening(prefs.GetInt(Define::talkData, 0),
                                       static_cast<int>(storyDataList.size()));
    log.Info("nowTalkNum" + std::to_string(nowTalkNum));

    fadeColor = FadeImage != nullptr ? FadeImage->GetColor() : fadeColor;
    co_await StepAlpha(&fadeColor.a, kFastStep,
                       [&] { engine::TintIfPresent(FadeImage, fadeColor); });
    ShowBackgroundAtOnce(nowTalkData.place);
    ClearStage();
    co_await StepAlpha(&fadeColor.a, -kSlowStep,
                       [&] { engine::TintIfPresent(FadeImage, fadeColor); });
    engine::ShowIfPresent(FadeObject, false);
    canTap = true;
    TapAction();
}

engine::FrameTask StoryManager::MovePlace() {
    while (state == State::MovePlace) {
        co_await engine::NextFrame{};
    }
    GetServices().log.Info("MovePlace" + std::to_string(nowTalkNum));
    canTap = false;
    state = State::MovePlace;
    fadeColor = FadeImage != nullptr ? FadeImage->GetColor() : fadeColor;
    engine::ShowIfPresent(FadeObject, true);
    co_await StepAlpha(&fadeColor.a, kFastStep,
                       [&] { engine::TintIfPresent(FadeImage, fadeColor); });
    nowPlace = nowTalkData.place;
    ShowBackgroundAtOnce(nowPlace);
    ClearStage();
    co_await StepAlpha(&fadeColor.a, -kFastStep,
                       [&] { engine::TintIfPresent(FadeImage, fadeColor); });
    engine::ShowIfPresent(FadeObject, false);
    state = State::Idle;
    interruption = false;
    canTap = true;
    GetServices().log.Info("MoveEnd");
    TapAction();
}

void StoryManager::ChangeSectionByMap(int secNum, int tNum) {
    GetServices().log.Info("チェンジセクション" + std::to_string(secNum) + "  tnum" +
                           std::to_string(tNum));
    engine::PreferencesStore& prefs = GetServices().prefs;
    prefs.SetInt(Define::sectionData, secNum);
    nowSectionNum = secNum;
    prefs.SetInt(Define::talkData, std::max(tNum - 1, 0));
    // Entries name only line positions: kept, they would lead into the new
    // section at the old section's positions.
    RemoveAllLog();
    EndLineTasks();
    LoadStory();
    StartLineTask(HideFadeObject());
}

engine::FrameTask StoryManager::HideFadeObject() {
    engine::Color fade = FadeImage != nullptr ? FadeImage->GetColor() : fadeColor;
    engine::ShowIfPresent(FadeObject, true);
    engine::ShowIfPresent(FadeImage, true);
    co_await StepAlpha(&fade.a, -kSlowStep, [&] { engine::TintIfPresent(FadeImage, fade); });
    engine::ShowIfPresent(FadeObject, false);
    co_await engine::NextFrame{};
    ActionCheck();
}

engine::FrameTask StoryManager::ReloadState(int jumpNum) {
    // The line before the one to show again is where the story stands while
    // the screen fades; the first line has none, so it stands on itself
    // there and no position -1 is ever looked up.
    nowTalkNum = jumpNum - 1;
    if (nowTalkNum >= 0) {
        SetTalkData();
    } else if (!storyDataList.empty()) {
        nowTalkData = storyDataList.front();
    }
    if (systemManager != nullptr) {
        systemManager->ShowBackLog(false);
    }
    canTap = false;
    engine::ShowIfPresent(FadeObject, true);
    co_await StepAlpha(&fadeColor.a, kSlowStep,
                       [&] { engine::TintIfPresent(FadeImage, fadeColor); });
    nowPlace = nowTalkData.place;
    ShowBackgroundAtOnce(nowPlace);
    engine::ShowIfPresent(stillImage, false);
    ClearStage();
    co_await StepAlpha(&fadeColor.a, -kSlowStep,
                       [&] { engine::TintIfPresent(FadeImage, fadeColor); });
    engine::ShowIfPresent(FadeObject, false);
    interruption = false;
    canTap = true;
    state = State::Idle;
    TapAction();
}

}  // namespace yonkai

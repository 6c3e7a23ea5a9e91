/*
 * Runs the title screen: the first tap swaps the prompt for the menu, and every way into play ends
 * in one fade that loads the Game scene. New game, continue, load and the debug start differ only
 * in what they leave in the preferences store beforehand. The scene builder must have filled the
 * widget pointers and columns before OnSceneStart, which measures the menu's layout so that
 * StackMenu can close gaps later. Tick handles Escape, one panel per press.
 */
#include "screens/TitleManager.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "save/DataManager.h"
#include "screens/GalleryManager.h"
#include "story/Define.h"
#include "story/StoryLoader.h"
#include "system/SEManager.h"

namespace yonkai {

namespace {

constexpr float kFadeStep = 0.01f;
constexpr int kDebugThreshold = 10;
constexpr int kSecondChapter = 2;
constexpr int kLastChapter = 1;

}  // namespace

void TitleManager::OnSceneStart() {
    // TapAction reads tapCount to tell the tap that opens the menu (0) from a press on the new
    // game entry (1).
    tapCount = 0;
    count = 0;
    engine::ShowIfPresent(tapButton, true);
    for (engine::Widget* button : menuButtton) {
        engine::ShowIfPresent(button, false);
    }
    engine::ShowIfPresent(secondChapterButton, false);
    engine::ShowIfPresent(galleryButton, false);
    // The step comes from the built positions, so it has to be read before StackMenu moves
    // anything. Rows built at 450 and 552 give 102. With fewer than two entries the step stays 0.
    if (menuColumn.size() >= 2) {
        menuTop = menuColumn[0]->Position();
        menuStep = menuColumn[1]->Position().y - menuTop.y;
    }
    if (!sideColumn.empty()) {
        sideTop = sideColumn[0]->Position();
    }
}

// Escape backs out of the front-most panel; nothing is taken while the
// title fades into the game.
void TitleManager::Tick(float) {
    if (fading || !GetServices().input.WasPressed(engine::Key::Escape)) {
        return;
    }
    // The gallery gets the key first; when BackOut returns true the press is used up and no title
    // panel closes as well.
    if (gallery != nullptr && gallery->BackOut()) {
        return;
    }
    // The order of the checks decides what closes first: the popup of the load screen goes before
    // the load panel, so leaving both takes two presses.
    if (secondChapterNotice != nullptr && secondChapterNotice->IsShown()) {
        ShowSecondChapterNotice(false);
    } else if (resetQuestion != nullptr && resetQuestion->IsShown()) {
        ShowResetQuestion(false);
    } else if (quitQuestion != nullptr && quitQuestion->IsShown()) {
        engine::ShowIfPresent(quitQuestion, false);
    } else if (loadPopup != nullptr && loadPopup->IsShown()) {
        ShowLoadPopup(false);
    } else if (loadPanel != nullptr && loadPanel->IsShown()) {
        ShowLoadPanel(false);
    } else if (aboutApp != nullptr && aboutApp->IsShown()) {
        ShowCredit(false);
    } else if (debugButtons != nullptr && debugButtons->IsShown()) {
        engine::ShowIfPresent(debugButtons, false);
    }
}

// Serves both the full-screen prompt and the new game entry. The first call only opens the menu; a
// later one clears the stored position and the game data, then starts the fade.
void TitleManager::TapAction() {
    engine::PreferencesStore& prefs = GetServices().prefs;
    GetServices().log.Info("TapAction");
    if (tapCount != 0) {
        prefs.SetInt(Define::chapterData, 0);
        prefs.SetInt(Define::sectionData, 0);
        prefs.SetInt(Define::talkData, 0);
        if (dataManager != nullptr) {
            dataManager->InitGameData();
        }
        // The furthest map of the last game would stand in for this game's
        // map 8 and open rooms of its last maps.
        prefs.SetInt(Define::NowMap, 0);
        StartTask(StartGame());
        return;
    }
    Play(SoundEffect::Select);
    tapCount = 1;
    engine::ShowIfPresent(tapButton, false);
    for (engine::Widget* button : menuButtton) {
        engine::ShowIfPresent(button, true);
    }
    // The continue entry is not in menuButtton, so the loop above leaves it alone and the store
    // decides whether it shows.
    engine::ShowIfPresent(continueButton, prefs.GetInt(Define::gameInProgress, 0) != 0);
    if (prefs.GetInt(Define::chapterData, 0) == kSecondChapter) {
        engine::ShowIfPresent(secondChapterButton, true);
    }
    engine::ShowIfPresent(galleryButton, gallery != nullptr && gallery->AnySeen());
    // Must follow the lines that show or hide entries, since stacking skips the hidden ones.
    StackMenu();
}

namespace {

void StackColumn(const std::vector<engine::Widget*>& column, engine::Vec2 top, float step) {
    float y = top.y;
    for (engine::Widget* entry : column) {
        // A hidden entry keeps its old place and takes no room: without the continue entry, new
        // game moves up to 450 and load to 552.
        if (entry->IsShown()) {
            entry->SetPosition(top.x, y);
            y += step;
        }
    }
}

}  // namespace

void TitleManager::StackMenu() {
    StackColumn(menuColumn, menuTop, menuStep);
    // The side column borrows the menu's step, so its rows line up with the menu's.
    StackColumn(sideColumn, sideTop, menuStep);
}

engine::FrameTask TitleManager::StartGame() {
    fading = true;
    GetServices().prefs.SetInt(Define::gameInProgress, 1);
    Play(SoundEffect::Decide);
    engine::ShowIfPresent(TapDisablePanel, true);
    engine::Color fade = color;
    // Works on a copy, so the colour field stays as set; the fade begins clear whatever that
    // colour's opacity.
    fade.a = 0.0f;
    for (;;) {
        if (fade.a < 1.0f) {
            // The step is per frame, not per second: about a hundred frames lead to full opacity,
            // and a faster frame rate shortens the fade.
            fade.a += kFadeStep;
            engine::TintIfPresent(image, fade);
            co_await engine::NextFrame{};
            continue;
        }
        engine::ShowIfPresent(loadImg, true);
        GetServices().scenes.LoadScene("Game");
        co_return;
    }
}

void TitleManager::LoadData() {
    StartTask(StartGame());
}

// The game goes on from the position kept in the store, which the game
// writes as it ends.
void TitleManager::ContinueGame() {
    GetServices().log.Info("ContinueGame");
    StartTask(StartGame());
}

void TitleManager::ShowLoadPanel(bool show) {
    Play(show ? SoundEffect::Select : SoundEffect::Cancel);
    engine::ShowIfPresent(loadPanel, show);
}

void TitleManager::ShowLoadPopup(bool show) {
    Play(show ? SoundEffect::Select : SoundEffect::Cancel);
    engine::ShowIfPresent(loadPopup, show);
}

void TitleManager::ShowCredit(bool show) {
    Play(show ? SoundEffect::Choice : SoundEffect::Cancel);
    engine::ShowIfPresent(aboutApp, show);
}

void TitleManager::ShowResetQuestion(bool show) {
    Play(show ? SoundEffect::Select : SoundEffect::Cancel);
    engine::ShowIfPresent(resetQuestion, show);
}

// Every key goes: progress, flags, the save slots and the settings (the
// slots' pictures stay on the disk, unused until saved over). The reset of
// this version has run, so it is kept.
void TitleManager::ResetData() {
    engine::PreferencesStore& prefs = GetServices().prefs;
    GetServices().log.Info("ResetData");
    prefs.DeleteAll();
    // Has to come after DeleteAll, which would otherwise remove this key too.
    prefs.SetInt(Define::update0, 1);
    engine::ShowIfPresent(resetQuestion, false);
    engine::ShowIfPresent(continueButton, false);
    engine::ShowIfPresent(secondChapterButton, false);
    engine::ShowIfPresent(galleryButton, false);
    StackMenu();
    Play(SoundEffect::Decide);
}

void TitleManager::ShowSecondChapterNotice(bool show) {
    Play(show ? SoundEffect::Select : SoundEffect::Cancel);
    engine::ShowIfPresent(secondChapterNotice, show);
}

void TitleManager::DebugButton() {
    if (count < kDebugThreshold) {
        // The first ten presses only count; the eleventh opens the panel. The count is not reset
        // on closing, so one press opens it again.
        ++count;
        return;
    }
    ShowDebugTarget();
    engine::ShowIfPresent(debugButtons, true);
}

void TitleManager::MoveDebugTarget(int chapterStep, int sectionStep, int lineStep) {
    debugChapter = std::clamp(debugChapter + chapterStep, 0, kLastChapter);
    debugSection = std::max(debugSection + sectionStep, 0);
    debugLine = std::max(debugLine + lineStep, 1);
    if (chapterStep != 0) {
        debugSection = 0;
    }
    if (chapterStep != 0 || sectionStep != 0) {
        debugLine = 1;
    }
    ShowDebugTarget();
}

void TitleManager::ShowDebugTarget() {
    if (debugTarget == nullptr) {
        return;
    }
    // Looks only for the script of the chapter and section. The line is not checked, and a missing
    // script changes the label without blocking the start.
    const bool exists =
        GetServices()
            .resources.Find(StoryResourceName(debugChapter, debugSection), {".csv", ".txt"})
            .has_value();
    debugTarget->SetText("第" + std::to_string(debugChapter) + "章　セクション" +
                         std::to_string(debugSection) + "　" + std::to_string(debugLine) + "行目" +
                         (exists ? "" : "（台本なし）"));
}

void TitleManager::StartAtDebugTarget() {
    engine::PreferencesStore& prefs = GetServices().prefs;
    GetServices().log.Info("デバッグ開始: 第" + std::to_string(debugChapter) + "章 セクション" +
                           std::to_string(debugSection) + " " + std::to_string(debugLine) + "行目");
    prefs.SetInt(Define::chapterData, debugChapter);
    prefs.SetInt(Define::sectionData, debugSection);
    prefs.SetInt(Define::talkData, debugLine - 1);
    StartTask(StartGame());
}

void TitleManager::Play(SoundEffect se) {
    if (seManager != nullptr) {
        seManager->PlaySE(se);
    }
}

}  // namespace yonkai

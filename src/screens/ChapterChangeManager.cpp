/*
 * Runs the chapter card from its fade-in to the next scene. The scene start reads the chapter,
 * fills in its texts and starts FadeIn, whose end decides the way on: below kFirstChapterToCome it
 * sets canTap, and a tap in Tick then starts GoNextScene; otherwise WaitUpdate returns to the
 * title. canTap and touched are the gate the tasks share with Tick, so that at most one way out is
 * started.
 */
#include "screens/ChapterChangeManager.h"

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "story/Define.h"

namespace yonkai {

namespace {

// Alpha moves by 0.02 every 0.05 seconds, about fifty steps, so a fade takes about 2.5 seconds.
constexpr float kFadeStep = 0.02f;
constexpr double kFadeStepSeconds = 0.05;
constexpr double kWaitUpdateSeconds = 5.0;
// The first chapter the game does not have yet.
constexpr int kFirstChapterToCome = 2;

struct CardText {
    int chapter;
    const char* title;
    const char* subtitle;
};
constexpr CardText kCards[] = {{1, "第１章", "Quorlith"}, {2, "第２章", "Brevanne"}};

}  // namespace

void ChapterChangeManager::OnSceneStart() {
    engine::PreferencesStore& prefs = GetServices().prefs;
    // The stored line goes back to 0, so the chapter does not inherit the line reached before.
    prefs.SetInt(Define::talkData, 0);
    ch = prefs.GetInt(Define::chapterData, 0);
    // A chapter with no entry in kCards leaves both labels as they are.
    for (const CardText& card : kCards) {
        if (card.chapter == ch) {
            if (titleText != nullptr) {
                titleText->SetText(card.title);
            }
            if (subText != nullptr) {
                subText->SetText(card.subtitle);
            }
        }
    }
    StartTask(FadeIn());
}

// Taps during the fade-in are not kept for later: each is looked at in its
// own frame only.
void ChapterChangeManager::Tick(float) {
    const engine::Input& input = GetServices().input;
    const bool tapped = input.PointerWentDown() || input.WasPressed(engine::Key::Return) ||
                        input.WasPressed(engine::Key::Space);
    if (tapped && !touched && canTap) {
        touched = true;
        StartTask(GoNextScene());
    }
}

engine::FrameTask ChapterChangeManager::FadeIn() {
    engine::Color color = engine::Color::Black();
    engine::TintIfPresent(fadeImage, color);
    while (color.a > 0.0f) {
        color.a -= kFadeStep;
        engine::TintIfPresent(fadeImage, color);
        co_await engine::Seconds{kFadeStepSeconds};
    }
    if (ch >= kFirstChapterToCome) {
        if (waitObj != nullptr) {
            waitObj->SetShown(true);
        }
        // canTap is still false here; touched shuts the gate as well, so no tap can load the
        // chapter.
        touched = true;
        GetServices().prefs.SetInt(Define::gameInProgress, 0);
        StartTask(WaitUpdate());
    } else {
        if (fadeImage != nullptr) {
            fadeImage->SetShown(false);
        }
        canTap = true;
    }
}

engine::FrameTask ChapterChangeManager::GoNextScene() {
    GetServices().log.Info("チャプター読み込み");
    // Alpha is set to 0 before the image is shown again, so the fade opens clear.
    engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
    engine::TintIfPresent(fadeImage, color);
    if (fadeImage != nullptr) {
        fadeImage->SetShown(true);
    }
    while (color.a < 1.0f) {
        color.a += kFadeStep;
        engine::TintIfPresent(fadeImage, color);
        co_await engine::Seconds{kFadeStepSeconds};
    }
    if (loadObj != nullptr) {
        loadObj->SetShown(true);
    }
    GetServices().scenes.LoadScene("Game");
}

engine::FrameTask ChapterChangeManager::WaitUpdate() {
    co_await engine::Seconds{kWaitUpdateSeconds};
    GetServices().scenes.LoadScene("Title");
}

}  // namespace yonkai

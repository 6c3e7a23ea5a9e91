/*
 * Runs the splash from OnSceneStart: the stored preferences are checked and perhaps reset, then a
 * frame task fades the logo in and out and loads the title. The check comes first, so the store is
 * settled before the next scene begins.
 */
#include "screens/SplashManager.h"

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/widgets/Image.h"
#include "story/Define.h"

namespace yonkai {

namespace {

constexpr float kLogoStep = 0.02f;
constexpr float kLogoFloor = 0.2f;
constexpr int kKeptChapter = 2;

}  // namespace

void SplashManager::OnSceneStart() {
    UpdateCheck();
    StartTask(Fade());
}

// Only the fact that chapter 2 was reached survives the reset.
void SplashManager::UpdateCheck() {
    engine::PreferencesStore& prefs = GetServices().prefs;
    const int updated = prefs.GetInt(Define::update0, 0);
    // Read before DeleteAll, which would wipe it.
    const int chapter = prefs.GetInt(Define::chapterData, 0);
    if (updated != 0) {
        return;
    }
    GetServices().log.Info("Updated 0");
    prefs.DeleteAll();
    // Written after DeleteAll, or the flag would be lost and the reset would run again on the next
    // start.
    prefs.SetInt(Define::update0, 1);
    if (chapter == kKeptChapter) {
        prefs.SetInt(Define::chapterData, kKeptChapter);
    }
}

engine::FrameTask SplashManager::Fade() {
    engine::Color color{1.0f, 1.0f, 1.0f, 0.0f};
    if (logoImage != nullptr) {
        logoImage->SetColor(color);
        logoImage->SetShown(true);
    }
    // The steps count frames, not seconds: about 50 to full, then about 40 down to 0.2, where the
    // logo is hidden outright.
    while (color.a < 1.0f) {
        color.a += kLogoStep;
        engine::TintIfPresent(logoImage, color);
        co_await engine::NextFrame{};
    }
    while (color.a > kLogoFloor) {
        co_await engine::NextFrame{};
        color.a -= kLogoStep;
        engine::TintIfPresent(logoImage, color);
    }
    if (logoImage != nullptr) {
        logoImage->SetShown(false);
    }
    GetServices().scenes.LoadScene("Title");
}

}  // namespace yonkai

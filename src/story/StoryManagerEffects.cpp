// Timed screen effects of a line: the fade through black, white and black
// outs and ins, the caption, the pause, portraits fading out and in, and the
// dead end. Each runs beside the typing of the line's own text.
//
// Fades count frames, not seconds: each alpha is a 32-bit float stepped once
// per frame and tested before each step, so a fade from 0 to 1 by 0.01 ends
// near 1.01 after 101 frames and takes 102 frames to come back down.
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/text/Utf.h"
#include "platform/widgets/GroupFader.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/StageSprite.h"
#include "story/AlphaSteps.h"
#include "story/SeenPictures.h"
#include "story/StoryManager.h"
#include "story/StoryPictures.h"

namespace yonkai {

namespace {

constexpr float kSlowStep = 0.01f;
constexpr float kOutStep = 0.02f;
constexpr float kDeadEndStep = 0.05f;
constexpr double kHoldSeconds = 2.0;
constexpr double kPauseSeconds = 1.0;
constexpr double kDeadEndSeconds = 5.0;

// The ending of an effect that moves on by itself, even past a line whose
// text is still being typed.
void Advance(StoryManager& story) {
    story.state = StoryState::Idle;
    story.canTap = true;
    story.TapAction();
}

engine::Color OutColor(BlackWhite bw, float alpha) {
    return bw == BlackWhite::White ? engine::Color{1.0f, 1.0f, 1.0f, alpha}
                                   : engine::Color{0.0f, 0.0f, 0.0f, alpha};
}

// The place a white or black out or in reveals: the next line's. On the last
// line of a section there is none, and the screen keeps its place.
Define::Place PlaceToReveal(const StoryManager& story) {
    const int next = story.nowTalkNum + 1;
    if (next < 0 || next >= static_cast<int>(story.storyDataList.size())) {
        return story.nowPlace;
    }
    return story.storyDataList[static_cast<std::size_t>(next)].place;
}

// Which of the three dead-end pictures a line's cut-in text asks for.
std::size_t DeadEndPicture(std::u16string_view cutin) {
    if (cutin.find(u"03") != std::u16string_view::npos) {
        return 0;
    }
    if (cutin.find(u"04") != std::u16string_view::npos) {
        return 1;
    }
    if (cutin.find(u"05") != std::u16string_view::npos) {
        return 2;
    }
    return 0;
}

}  // namespace

engine::FrameTask StoryManager::Fade() {
    state = State::Fade;
    GetServices().log.Info("Fade");
    canTap = false;
    fadeColor = {0.0f, 0.0f, 0.0f, 0.0f};
    FadeImage->SetColor(fadeColor);
    FadeObject->SetShown(true);
    co_await StepAlpha(&fadeColor.a, kSlowStep, [&] { FadeImage->SetColor(fadeColor); });
    co_await StepAlpha(&fadeColor.a, -kSlowStep, [&] { FadeImage->SetColor(fadeColor); });
    FadeObject->SetShown(false);
    Advance(*this);
}

engine::FrameTask StoryManager::BlackWhiteOut(BlackWhite bw) {
    canTap = false;
    engine::Color color = OutColor(bw, 0.0f);
    blackOutObj->SetColor(color);
    blackOutObj->SetShown(true);
    co_await StepAlpha(&color.a, kOutStep, [&] { blackOutObj->SetColor(color); });
    co_await engine::Seconds{kHoldSeconds};
    canTap = true;
    ShowBackgroundAtOnce(PlaceToReveal(*this));
    blackOutObj->SetShown(false);
}

engine::FrameTask StoryManager::BlackWhiteIn(BlackWhite bw) {
    canTap = false;
    engine::Color color = OutColor(bw, 1.0f);
    blackOutObj->SetColor(color);
    blackOutObj->SetShown(true);
    ShowBackgroundAtOnce(PlaceToReveal(*this));
    co_await StepAlpha(&color.a, -kOutStep, [&] { blackOutObj->SetColor(color); });
    co_await engine::Seconds{kHoldSeconds};
    canTap = true;
    blackOutObj->SetShown(false);
}

engine::FrameTask StoryManager::Telop() {
    GetServices().log.Info("Telop" + engine::ToUtf8(nowTalkData.cutin));
    canTap = false;
    float alpha = 0.0f;
    telopCG->SetAlpha(alpha);
    telopText->SetText(nowTalkData.cutin);
    telopCG->SetShown(true);
    co_await StepAlpha(&alpha, kSlowStep, [&] { telopCG->SetAlpha(alpha); });
    co_await engine::Seconds{kHoldSeconds};
    co_await StepAlpha(&alpha, -kSlowStep, [&] { telopCG->SetAlpha(alpha); });
    telopCG->SetShown(false);
    canTap = true;
    TapAction();
}

engine::FrameTask StoryManager::Rug() {
    GetServices().log.Info("Rug");
    canTap = false;
    // The scheduler adds up the frame times and resumes on the first frame
    // at which a second has passed.
    co_await engine::Seconds{kPauseSeconds};
    canTap = true;
    TapAction();
}

engine::FrameTask StoryManager::CharaFadeOut(Define::Pos pos) {
    state = State::Fade;
    engine::StageSprite* portrait = renderer[static_cast<std::size_t>(pos)];
    engine::Color color = portrait->GetColor();
    co_await StepAlpha(&color.a, -kSlowStep, [&] { portrait->SetColor(color); });
    GetServices().log.Info("FadeOut");
    Advance(*this);
}

engine::FrameTask StoryManager::CharaFadeIn(Define::Pos pos) {
    state = State::Fade;
    engine::StageSprite* portrait = renderer[static_cast<std::size_t>(pos)];
    portrait->SetShown(false);
    SetCharacterImage();
    // A dark silhouette; the speaker's tint comes back with the next line.
    engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
    portrait->SetColor(color);
    portrait->SetShown(true);
    co_await StepAlpha(&color.a, kSlowStep, [&] { portrait->SetColor(color); });
    GetServices().log.Info("FadeIn");
    Advance(*this);
}

engine::FrameTask StoryManager::DeadEnd() {
    GetServices().log.Info("Images/DeadEnd/" + engine::ToUtf8(nowTalkData.cutin));
    const std::size_t which = DeadEndPicture(nowTalkData.cutin);
    std::shared_ptr<const engine::Texture> picture =
        which < deadendImages.size() ? deadendImages[which] : nullptr;
    if (picture != nullptr) {
        MarkPictureSeen(GetServices().prefs, kDeadEndNames[which]);
    }
    deadImage->SetPicture(std::move(picture));
    engine::Color color = deadImage->GetColor();
    color.a = 0.0f;
    deadImage->SetColor(color);
    deadImage->SetShown(true);
    co_await StepAlpha(&color.a, kDeadEndStep, [&] { deadImage->SetColor(color); });
    // Taps stay blocked: the player cannot tap past a dead end.
    co_await engine::Seconds{kDeadEndSeconds};
    GetServices().prefs.SetInt(Define::gameInProgress, 0);  // nothing to go on from
    GetServices().scenes.LoadScene("Splash");
}

}  // namespace yonkai

// The typing effect: one markup step of the line's text at a time, finished
// at once by a tap.
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/text/Utf.h"
#include "platform/widgets/Label.h"
#include "story/ReadLines.h"
#include "story/StoryManager.h"
#include "story/TextMarkup.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

constexpr engine::Color kSystemTextColor{1.0f, 0.0f, 1.0f, 1.0f};
constexpr engine::Color kSpokenTextColor{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

// Asked for again at each typing step, so a new speed takes effect in the middle of a line; a
// speed of 2 halves the wait.
double StoryManager::StepSeconds() const {
    // The speed setting is kept above 0 by its slider; a stored 0 or less
    // must not make the wait infinite or negative.
    const float speed = rapidSpeed > 0.0f ? rapidSpeed : 1.0f;
    return static_cast<double>(delay / speed);
}

// The namespace in the call is needed: without it the name would find this method again and
// recurse without end.
std::u16string StoryManager::TranslateText(std::u16string_view str) {
    GetServices().log.Info("TranslateText : " + engine::ToUtf8(str));
    return yonkai::TranslateText(str);
}

// Types the current line and ends in ActionCheck_3 on both ways out, whether the text ran out or a
// tap cut it short.
engine::FrameTask StoryManager::PlayText() {
    state = State::PlayingText;
    text = nowTalkData.talkText;
    actorNameLabel->SetText(nowTalkData.actorName);
    // None sets no colour, so such a line keeps the colour of the line before it.
    switch (nowTalkData.actor) {
        case Define::Chara::None:
            nameBox->SetShown(false);
            break;
        case Define::Chara::System:
            nameBox->SetShown(false);
            talkText->SetColor(kSystemTextColor);
            break;
        default:
            nameBox->SetShown(true);
            talkText->SetColor(kSpokenTextColor);
            break;
    }
    nowLineReadBefore =
        MarkLineRead(GetServices().prefs, nowChapterNum, nowSectionNum, nowTalkData);
    if (!nowLineReadBefore && systemManager != nullptr) {
        systemManager->StopSkipAtNewLine();
    }
    MakeBackLog();
    autoWait = true;
    count = 0;
    std::u16string shown;
    talkText->SetText(shown);

    for (;;) {
        // An empty text ends here on the first pass, without any typing wait.
        if (count >= static_cast<int>(text.size())) {
            state = State::Idle;
            co_await engine::NextFrame{};
            ActionCheck_3();
            co_return;
        }
        if (interruption) {
            interruption = false;
            GetServices().log.Info("割り込み");
            // Built from the raw text, as shown holds only the part typed so far.
            const std::u16string whole = TranslateText(text);
            talkText->SetText(whole);
            autoWait = false;
            state = State::Idle;
            ActionCheck_3();
            co_return;
        }
        // count is a position in the raw text, not the length of shown: a markup step can take in
        // more characters than it displays.
        count = static_cast<int>(TypeStep(text, static_cast<std::size_t>(count), shown));
        talkText->SetText(shown);
        const double wait = StepSeconds();
        co_await engine::Seconds{wait};
    }
}

}  // namespace yonkai

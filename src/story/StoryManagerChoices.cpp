// Choices: the two- and three-way panel, the four-way panel with its
// see-all exit, and the two-way choice with a time limit.
#include <array>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "story/StoryManager.h"
#include "system/SEManager.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

constexpr double kTimeLimitSeconds = 5.0;

// Where the buttons of the two- and three-way panel stand, from the panel's
// centre. Script authors think of "up" as positive; the canvas counts y
// downwards, so an option 200 units up sits at y = -200 here.
struct ButtonPlaces {
    std::array<engine::Vec2, 3> twoOptions;
    std::array<engine::Vec2, 3> threeOptions;
};
constexpr ButtonPlaces kPlaces{
    {{{0.0f, -200.0f}, {0.0f, 50.0f}, {0.0f, 0.0f}}},
    {{{0.0f, -200.0f}, {0.0f, 0.0f}, {0.0f, 200.0f}}},
};

// The line a timed choice was shown on.
struct StoryPlace {
    int chapter;
    int section;
    int line;

    friend bool operator==(const StoryPlace&, const StoryPlace&) = default;
};

StoryPlace PlaceOf(const StoryManager& story) {
    return {story.nowChapterNum, story.nowSectionNum, story.nowTalkNum};
}

}  // namespace

void StoryManager::ShowChoice(int num, ChoiceType type) {
    if (systemManager != nullptr) {
        systemManager->StopAutoAndSkip();
    }
    const StoryData& line = nowTalkData;
    if (num == 4) {
        Choice4Panel->SetShown(true);
        const bool allSeen =
            allChoiceFlag4[0] && allChoiceFlag4[1] && allChoiceFlag4[2] && allChoiceFlag4[3];
        // The exit names the line before the one it continues with, so the
        // line it names must exist and have one after it.
        if (type == ChoiceType::All && allSeen && IsLineOfSection(line.jumpNum + 1, "AllChoice4")) {
            GetServices().log.Info("全部の選択肢を見た");
            Choice4Panel->SetShown(false);
            canTap = true;
            nowTalkNum = line.jumpNum;
            ActionCheck();
            for (std::size_t i = 0; i < Choice4Button.size(); ++i) {
                Choice4Button[i]->SetEnabled(true);
                allChoiceFlag4[i] = false;
            }
            return;
        }
        // A taken option stays enabled: the marks are shared by every
        // four-way choice of the run, so disabling would lock options of an
        // unrelated choice met later.
        const std::array<std::u16string, 4> texts{line.choiceA, line.choiceB, line.choiceC,
                                                  line.choiceD};
        const std::array<int, 4> jumps{line.choiceJumpNumA, line.choiceJumpNumB,
                                       line.choiceJumpNumC, line.choiceJumpNumD};
        for (std::size_t i = 0; i < Choice4Button.size(); ++i) {
            Choice4Text[i]->SetText(texts[i]);
            Choice4Button[i]->RemoveAllOnClick();
            const int jump = jumps[i];
            // An option that leads nowhere is not taken, so it is not marked.
            Choice4Button[i]->AddOnClick([this, jump, i] {
                if (IsLineOfSection(jump, "Choice")) {
                    Choice(jump);
                    allChoiceFlag4[i] = true;
                }
            });
        }
        return;
    }

    ChoicePanel->SetShown(true);
    ChoiceButton[2]->SetShown(num == 3);
    if (num == 2 && type == ChoiceType::Time) {
        waitTimeChoice = true;
        StopTask(timeChoiceTask);
        timeChoiceTask = StartLineTask(TimeChoice2(ChoiceButton[0], ChoiceButton[1]));
    }
    // A time-out hid the first two buttons; a later choice brings them back.
    ChoiceButton[0]->SetShown(true);
    ChoiceButton[1]->SetShown(true);

    const std::array<engine::Vec2, 3>& places =
        num == 3 ? kPlaces.threeOptions : kPlaces.twoOptions;
    const std::array<std::u16string, 3> texts{line.choiceA, line.choiceB, line.choiceC};
    const std::array<int, 3> jumps{line.choiceJumpNumA, line.choiceJumpNumB, line.choiceJumpNumC};
    for (std::size_t i = 0; i < ChoiceButton.size(); ++i) {
        ChoiceButton[i]->SetPosition(places[i].x, places[i].y);
        ChoiceText[i]->SetText(texts[i]);
        ChoiceButton[i]->RemoveAllOnClick();
        const int jump = jumps[i];
        ChoiceButton[i]->AddOnClick([this, jump] { Choice(jump); });
    }
}

void StoryManager::Choice(int jumpNum) {
    GetServices().log.Info("Choice" + std::to_string(jumpNum));
    if (!IsLineOfSection(jumpNum, "Choice")) {
        // The panel stays open: the player can take another option.
        return;
    }
    if (seManager != nullptr) {
        seManager->PlaySE(SoundEffect::Choice);
    }
    ChoicePanel->SetShown(false);
    Choice4Panel->SetShown(false);
    waitTimeChoice = false;
    canTap = true;
    nowTalkNum = jumpNum - 1;
    nowPlace = nowTalkData.place;
    ActionCheck();
}

engine::FrameTask StoryManager::TimeChoice2(engine::Button* b0, engine::Button* b1) {
    const StoryPlace shownAt = PlaceOf(*this);
    co_await engine::Seconds{kTimeLimitSeconds};
    engine::Log& log = GetServices().log;
    if (!waitTimeChoice) {
        log.Info("生存");
        co_return;
    }
    // A story that left the choice another way (a jump back from the
    // backlog, a load, a section change: they close the panel or move off
    // the line) must not be moved by a choice it no longer shows.
    if (!ChoicePanel->IsShown() || !(PlaceOf(*this) == shownAt)) {
        log.Info("時間制選択肢を離れていたので時間切れにしません");
        co_return;
    }
    log.Info("死亡");
    b0->SetShown(false);
    b1->SetShown(false);
    canTap = true;
    TapAction();
}

}  // namespace yonkai

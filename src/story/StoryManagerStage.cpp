// The stage: portraits, background, picture cut-ins, stills, and the music
// and sound a line starts.
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/text/Utf.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/StageSprite.h"
#include "story/SeenPictures.h"
#include "story/StoryManager.h"
#include "story/StoryPictures.h"
#include "system/BGMManager.h"
#include "system/SEManager.h"

namespace yonkai {

namespace {

using Chara = Define::Chara;
using Pose = Define::Pose;

constexpr engine::Color kSpeakerTint{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kListenerTint{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kShadowTint{0.0f, 0.0f, 0.0f, 1.0f};

// SetCharacterImage hides the position for these, so no picture name is ever built from them.
bool HasNoPortrait(Chara c) {
    return c == Chara::Bastel || c == Chara::Student_A || c == Chara::Student_B ||
           c == Chara::Student_C || c == Chara::None;
}

// Whether the portrait of `c` stands for the line's speaker: the character
// itself, or the one a disguised speaker turns out to be.
bool IsSpeaker(Chara c, Chara actor) {
    // The disguises work one way only: Halvek's portrait lights up while Dorvik_X speaks, but a
    // portrait of Dorvik_X stays dim while Halvek does.
    return c == actor || (c == Chara::Halvek && actor == Chara::Dorvik_X) ||
           (c == Chara::Gorim && actor == Chara::Unknown) ||
           (c == Chara::Maelo && actor == Chara::Maelo_X);
}

}  // namespace

// Sets each position from the current line alone: hidden, or shown with a picture, a direction and
// a tint. The line's three arrays are read without a null check, so nowTalkData must hold a line
// built the way ReadLine builds it.
void StoryManager::SetCharacterImage() {
    // Copies: the record's arrays are shared with the line list.
    const PerPosition<Chara> chara = *nowTalkData.chara;
    const PerPosition<Pose> pose = *nowTalkData.pose;
    const PerPosition<Define::Face> face = *nowTalkData.face;
    for (std::size_t pos = 0; pos < chara.size(); ++pos) {
        engine::StageSprite* portrait = renderer[pos];
        if (portrait == nullptr) {
            continue;
        }
        const Chara c = chara[pos];
        if (HasNoPortrait(c)) {
            portrait->SetShown(false);
            continue;
        }
        // Reversed poses load the picture of their base pose and flip it: Unique_Reverse uses the
        // Unique picture with an x scale of -1.
        Pose p = pose[pos];
        bool mirrored = false;
        if (p == Pose::Default_Reverse) {
            p = Pose::Default;
            mirrored = true;
        } else if (p == Pose::Unique_Reverse) {
            p = Pose::Unique;
            mirrored = true;
        }
        // Set for unmirrored poses too, since the same sprite may still be flipped from an earlier
        // line.
        portrait->SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f});

        // The shadow borrows Ombrine's pictures; only the tint further down turns them black.
        const std::string who = c == Chara::Ombrine_Shadow ? "Ombrine" : std::string(NameOf(c));
        const std::string name = "Images/Character/" + who + "_" + std::string(NameOf(p)) + "_" +
                                 std::string(NameOf(face[pos]));
        portrait->SetPicture(GetScene().Sprite(name));
        portrait->SetShown(true);

        // Speaking wins over the shadow: Ombrine_Shadow as the line's actor gets the full tint,
        // and the black one only while someone else speaks.
        if (IsSpeaker(c, nowTalkData.actor)) {
            portrait->SetColor(kSpeakerTint);
        } else {
            portrait->SetColor(c == Chara::Ombrine_Shadow ? kShadowTint : kListenerTint);
        }
    }
}

// nowPlace remembers the place last set here or by a move, so lines that stay in one place don't
// set the picture again.
void StoryManager::SetBackGround() {
    GetServices().log.Info("SetBackGround");
    if (nowTalkData.place == nowPlace) {
        return;
    }
    nowPlace = nowTalkData.place;
    ShowBackgroundAtOnce(nowPlace);
}

// Leaves nowPlace alone; callers that change place set it themselves. A place without an entry in
// bgSprite keeps the picture already up.
void StoryManager::ShowBackgroundAtOnce(Define::Place place) {
    const auto index = static_cast<std::size_t>(place);
    if (bgRenderer != nullptr && index < bgSprite.size()) {
        bgRenderer->SetPicture(bgSprite[index]);
    }
}

// Empties texts and hides portraits but keeps the background, the name box and the tints. The
// transitions call it while the fade overlay is up, so that the old line isn't seen when the
// overlay clears.
void StoryManager::ClearStage() {
    if (talkText != nullptr) {
        talkText->SetText(std::string_view());
    }
    if (actorNameLabel != nullptr) {
        actorNameLabel->SetText(std::string_view());
    }
    for (engine::StageSprite* portrait : renderer) {
        if (portrait != nullptr) {
            portrait->SetShown(false);
        }
    }
}

// Opens or closes the picture panel of the current line. The item cell picks the panel, so the
// closing call must come while nowTalkData is still the line that opened it, or the other panel
// would be addressed. Closing also moves the story on.
void StoryManager::ShowSpriteCut(bool show) {
    engine::Log& log = GetServices().log;
    log.Info("ShowSpriteCut " + engine::ToUtf8(nowTalkData.item));
    const std::string name = "Images/CutSprites/" + engine::ToUtf8(nowTalkData.cutin);
    log.Info(name);

    engine::Widget* panel = nullptr;
    if (!nowTalkData.item.empty()) {
        nowSprite = GetScene().Sprite(name);
        // The memo shows the first entry of items in place of a picture looked up by name, or no
        // picture if items is empty.
        if (nowTalkData.cutin == u"memo") {
            nowSprite = items.empty() ? nullptr : items.front();
        }
        if (itemImage != nullptr) {
            itemImage->SetPicture(nowSprite);
        }
        panel = ItemCut;
    } else {
        nowSprite = GetScene().Sprite(name);
        if (spriteCutImage != nullptr) {
            spriteCutImage->SetPicture(nowSprite);
        }
        panel = SpriteCut;
    }
    if (panel != nullptr) {
        panel->SetShown(show);
    }
    // The story has to be idle and open to taps before TapAction runs, as that call stands in for
    // the player's tap.
    if (!show) {
        interruption = false;
        canTap = true;
        state = State::Idle;
        TapAction();
    }
}

void StoryManager::ShowStill(bool show) {
    const std::string name = "Images/Still/" + engine::ToUtf8(nowTalkData.cutin);
    GetServices().log.Info(name);
    std::size_t which = 0;
    // The number is searched for in the whole name: a cutin of Still03 stops at "03" with which at
    // 2. A name with none of the five numbers runs to 5 and falls back to the first still.
    for (const char* number : {"01", "02", "03", "04", "05"}) {
        if (name.find(number) != std::string::npos) {
            break;
        }
        ++which;
    }
    if (which >= 5) {
        which = 0;
    }
    if (stillImage == nullptr) {
        return;
    }
    std::shared_ptr<const engine::Texture> picture =
        which < stills.size() ? stills[which] : nullptr;
    // Only a still that is really shown counts as seen, not a hidden or missing one. The test has
    // to come before the move below, which leaves picture empty.
    if (show && picture != nullptr) {
        MarkPictureSeen(GetServices().prefs, kStillNames[which]);
    }
    stillImage->SetPicture(std::move(picture));
    stillImage->SetShown(show);
}

void StoryManager::CheckSE() {
    GetServices().log.Info("SE: " + std::string(NameOf(nowTalkData.se)));
    if (nowTalkData.se != SoundEffect::None && seManager != nullptr) {
        seManager->PlaySE(nowTalkData.se);
    }
}

// None leaves the current music as it is rather than stopping it.
void StoryManager::CheckBGM() {
    GetServices().log.Info("BGM: " + std::string(NameOf(nowTalkData.bgm)));
    if (nowTalkData.bgm != BgmTrack::None && bgmManager != nullptr) {
        bgmManager->PlayBGM(nowTalkData.bgm);
    }
}

}  // namespace yonkai

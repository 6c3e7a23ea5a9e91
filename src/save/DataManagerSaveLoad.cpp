// Saving to a slot, loading from one, and the new-game reset.
#include <string>

#include "platform/capture/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/render/Texture.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/text/Utf.h"
#include "platform/widgets/Image.h"
#include "save/DataManager.h"
#include "save/ScreenShot.h"
#include "save/SlotLabel.h"
#include "story/AlphaSteps.h"
#include "story/Define.h"
#include "story/StoryManager.h"

namespace yonkai {

namespace {

constexpr float kLoadFadeStep = 0.01f;

}  // namespace

engine::FrameTask DataManager::DataSave(int num) {
    // `num` indexes the slot arrays and becomes part of the keys, so a bad number is refused
    // before anything is captured or written.
    if (!IsSlot(num)) {
        GetServices().log.Error("スロット " + std::to_string(num) + " はありません");
        co_return;
    }
    std::optional<engine::RgbImage> image = sc != nullptr ? sc->SaveScreen(num) : std::nullopt;
    co_await engine::NextFrame{};

    engine::Services& services = GetServices();
    engine::PreferencesStore& prefs = services.prefs;
    // The picture comes from memory, since the slot's file is not in place yet. If the capture
    // failed, the slot goes on showing what it had and the save continues without a new picture.
    if (image) {
        ShowSlotPicture(num, engine::ToTexture(*image, SlotPictureSize()));
    }
    std::string label;
    if (storyManager != nullptr) {
        const StoryData& line = storyManager->nowTalkData;
        label = SlotLabel(services.clock.Now(), engine::ToUtf8(line.actorName),
                          engine::ToUtf8(storyManager->TranslateText(line.talkText)));
    }
    ShowSlotLabel(num, label);
    prefs.SetString(SlotKey(Define::saveData, num), label);
    if (storyManager != nullptr) {
        storyManager->SaveData(num);
    }
    // The mark in memory makes the slot loadable at once, without reading the store again. It is
    // stored only on the slot's first save, as later ones would write the same 1.
    auto& used = usingSaveNum[static_cast<std::size_t>(num)];
    if (used == 0) {
        used = 1;
        prefs.SetInt(SlotKey(Define::usingSaveNum, num), 1);
    }
    WriteGameData(num);

    // The keys first, then the picture: a crash in between leaves the new
    // save with the old picture, never an old save under a new picture.
    if (!prefs.CommitDurably()) {
        services.log.Error("スロット " + std::to_string(num) +
                           " のセーブを書き込めませんでした。次のフレームでもう一度書きます");
        co_return;
    }
    // Reached only after the keys are committed. A failure here is logged but does not undo the
    // save, which then keeps the slot's earlier picture, if it had one.
    if (image && sc != nullptr) {
        std::string error;
        if (!engine::PutTemporaryFileInPlace(sc->PicturePath(num), error)) {
            services.log.Error("スロットの画像を置けません: " + error);
        }
    }
    services.log.Info("セーブ完了" + std::to_string(num));
}

// Fades from the image's current colour and reloads the story only when the fade is done. The
// lambda may refer to `color` because the task keeps its locals alive across the wait. Without a
// fade image the steps run on a local black.
engine::FrameTask DataManager::Load() {
    engine::Color color = fadeImage != nullptr ? fadeImage->GetColor() : engine::Color::Black();
    if (fadeImage != nullptr) {
        fadeImage->SetShown(true);
    }
    co_await StepAlpha(&color.a, kLoadFadeStep, [&] { engine::TintIfPresent(fadeImage, color); });
    if (storyManager != nullptr) {
        storyManager->ReloadScene();
    }
}

// A game that ends during a load's fade comes back to the loaded line, not
// to the one before it that the reload in place starts from.
void DataManager::OnSceneEnd() {
    if (loadingLine) {
        GetServices().prefs.SetInt(Define::talkData, *loadingLine);
    }
}

// A live key that was never set is stored as 0, so no value from an older save in this slot
// survives.
void DataManager::WriteGameData(int saveNum) {
    engine::PreferencesStore& prefs = GetServices().prefs;
    GetServices().log.Info("WriteGameData" + std::to_string(saveNum));
    for (const SlotCopy& copy : SlotCopies(saveNum)) {
        prefs.SetInt(copy.slot, prefs.GetInt(copy.live, 0));
    }
}

// The reverse of WriteGameData, over the same list. A key the slot lacks becomes 0 instead of
// keeping the running game's value. Chapter, section and line are not in the list; the callers set
// those.
void DataManager::ReadGameData(int loadNum) {
    engine::PreferencesStore& prefs = GetServices().prefs;
    GetServices().log.Info("ReadGameData" + std::to_string(loadNum));
    for (const SlotCopy& copy : SlotCopies(loadNum)) {
        prefs.SetInt(copy.live, prefs.GetInt(copy.slot, 0));
    }
}

void DataManager::InitGameData() {
    engine::PreferencesStore& prefs = GetServices().prefs;
    GetServices().log.Info("InitGameData");
    for (const std::string& key : NewGameKeys()) {
        prefs.SetInt(key, 0);
    }
}

}  // namespace yonkai

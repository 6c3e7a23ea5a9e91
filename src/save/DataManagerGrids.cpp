// The save and load grids, the slot clicks and the two popups.
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/render/Texture.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "save/DataManager.h"
#include "save/ScreenShot.h"
#include "save/SlotPosition.h"
#include "story/Define.h"
#include "story/StoryManager.h"
#include "system/SEManager.h"
#include "system/SystemManager.h"

namespace yonkai {

// The used marks are read first because InitLoadButtons loads a picture only for a slot marked
// used. The grids are built before it too, since it writes into the image and label pointers that
// BuildGrid stores.
void DataManager::OnSceneStart() {
    const engine::PreferencesStore& prefs = GetServices().prefs;
    for (int n = 0; n < kAllSlots; ++n) {
        usingSaveNum[static_cast<std::size_t>(n)] =
            prefs.GetInt(SlotKey(Define::usingSaveNum, n), 0);
    }
    BuildGrid(saveButtonParent, saveButtonTemplate, true);
    BuildGrid(loadButtonParent, loadButtonTemplate, false);
    InitLoadButtons();
}

// Fills one grid with a copy of the template per slot and keeps pointers to its parts, in the save
// or the load arrays by `saveGrid`. When it gives up early the remaining pointers stay null, which
// is why the methods that walk these arrays test each entry.
void DataManager::BuildGrid(engine::Widget* parent, const engine::Widget* slotTemplate,
                            bool saveGrid) {
    if (isTitleScene && saveGrid && parent == nullptr) {
        return;  // the title opens only the load grid
    }
    if (parent == nullptr || slotTemplate == nullptr) {
        GetServices().log.Error(std::string(saveGrid ? "セーブ" : "ロード") +
                                "画面の枠かスロットの雛形がありません");
        return;
    }
    for (int n = 0; n < kAllSlots; ++n) {
        std::unique_ptr<engine::Widget> copy = slotTemplate->Clone();
        copy->SetName((saveGrid ? "saveButton" : "loadButton") + std::to_string(n));
        // Shown explicitly, so the copy is visible even when the template itself is kept hidden.
        copy->SetShown(true);
        // The parent owns the copy from here on; the arrays hold plain pointers into its tree.
        // Every copy comes from the same template, so if one is not a button none will be, and the
        // loop ends at the first.
        auto* button = dynamic_cast<engine::Button*>(&parent->Adopt(std::move(copy)));
        if (button == nullptr) {
            GetServices().log.Error("スロットの雛形がボタンではありません");
            return;
        }
        // `n` and `saveGrid` are captured by value, so each button keeps its own slot number after
        // the loop has moved on.
        button->SetOnClick([this, n, saveGrid] {
            if (saveGrid) {
                SaveSlotClicked(n);
            } else {
                LoadSlotClicked(n);
            }
        });
        // A copy without one of these children leaves null in its array, and that slot then goes
        // without a picture or a label.
        const auto index = static_cast<std::size_t>(n);
        (saveGrid ? saveButton : loadButton)[index] = button;
        (saveGrid ? saveImage : loadImage)[index] =
            button->FindChild<engine::RawImage>("ScreenShotImage");
        (saveGrid ? saveText : loadText)[index] = button->FindChild<engine::Label>("Text");
    }
}

// A picture is read once and shown on both grids. A used slot whose picture
// is missing or damaged keeps the plain look of a slot without one.
void DataManager::InitLoadButtons() {
    GetServices().log.Info("InitLoadButtons");
    const engine::PreferencesStore& prefs = GetServices().prefs;
    for (int n = 0; n < kAllSlots; ++n) {
        // An unused slot has no picture to read, so it is skipped here and no file error is logged
        // for it. Its label is still set below.
        if (usingSaveNum[static_cast<std::size_t>(n)] != 0 && sc != nullptr) {
            ShowSlotPicture(n, sc->ReadPicture(n, SlotPictureSize()));
        }
        ShowSlotLabel(n, SlotGridText(prefs, n));
    }
}

// Both grids share the one texture. A null picture hides the image widget instead of leaving an
// empty frame or the previous picture. `n` indexes the arrays unchecked, so callers must pass a
// valid slot.
void DataManager::ShowSlotPicture(int n, const std::shared_ptr<engine::Texture>& picture) {
    const auto index = static_cast<std::size_t>(n);
    for (engine::RawImage* image : {saveImage[index], loadImage[index]}) {
        if (image != nullptr) {
            image->SetTexture(picture);
            image->SetShown(picture != nullptr);
        }
    }
}

engine::PixelSize DataManager::SlotPictureSize() const {
    // The title has no save grid, so the load grid's image stands in. Slot 0 speaks for the others
    // because all of a grid's buttons are copies of one template.
    const engine::RawImage* image = saveImage[0] != nullptr ? saveImage[0] : loadImage[0];
    if (image == nullptr) {
        return {};
    }
    // Adding a half before the cast rounds to the nearest pixel: 319.6 gives 320, where a plain
    // cast would give 319.
    return {static_cast<int>(image->Size().x + 0.5f), static_cast<int>(image->Size().y + 0.5f)};
}

void DataManager::ShowSlotLabel(int n, const std::string& label) {
    const auto index = static_cast<std::size_t>(n);
    for (engine::Label* text : {saveText[index], loadText[index]}) {
        if (text != nullptr) {
            text->SetText(label);
        }
    }
}

// Goes through every slot of both grids, so the old mark is cleared in the same pass that sets the
// new one and the two grids agree. A button without a "Selected" child is left alone.
void DataManager::MarkSelected(int n) {
    for (std::size_t i = 0; i < saveButton.size(); ++i) {
        for (engine::Button* button : {saveButton[i], loadButton[i]}) {
            if (button != nullptr) {
                if (engine::Widget* mark = button->FindChild("Selected")) {
                    mark->SetShown(static_cast<int>(i) == n);
                }
            }
        }
    }
}

void DataManager::Play(SoundEffect se) {
    if (seManager != nullptr) {
        seManager->PlaySE(se);
    }
}

// Only remembers the slot and asks; SaveButton does the saving, to whatever `selectingNum` holds
// by then. A used slot is accepted like an empty one, so the popup is the one step before it is
// overwritten.
void DataManager::SaveSlotClicked(int n) {
    selectingNum = n;
    MarkSelected(n);
    ShowSavePopup(true);
}

void DataManager::LoadSlotClicked(int n) {
    // A click on an empty slot does nothing at all: no sound, no mark, no popup.
    if (IsSlot(n) && usingSaveNum[static_cast<std::size_t>(n)] != 0) {
        StartTask(DataLoad(n));
    }
}

// Loads nothing yet despite its name: it opens the popup and records the slot that LoadButton will
// load. The wait at the end has no work after it.
engine::FrameTask DataManager::DataLoad(int num) {
    GetServices().log.Info("確認パネル表示");
    Play(SoundEffect::Select);
    engine::ShowIfPresent(loadPopup, true);
    selectingNum = num;
    MarkSelected(num);
    co_await engine::NextFrame{};
}

void DataManager::ShowSavePopup(bool show) {
    Play(show ? SoundEffect::Select : SoundEffect::Cancel);
    engine::ShowIfPresent(savePopup, show);
}

void DataManager::SaveButton() {
    // Hidden directly, not through ShowSavePopup(false), which would play the cancel sound on a
    // confirmed save.
    engine::ShowIfPresent(savePopup, false);
    StartTask(DataSave(selectingNum));
    Play(SoundEffect::Save);
}

void DataManager::ShowLoadPopup(bool show) {
    engine::ShowIfPresent(loadPopup, show);
}

void DataManager::LoadButton() {
    engine::Services& services = GetServices();
    engine::PreferencesStore& prefs = services.prefs;
    Play(SoundEffect::Load);
    const int n = selectingNum;
    if (isTitleScene) {
        engine::ShowIfPresent(loadPopup, false);
        const SlotPosition at = ReadSlotPosition(prefs, n);
        prefs.SetInt(Define::chapterData, at.chapter);
        prefs.SetInt(Define::sectionData, at.section);
        prefs.SetInt(Define::talkData, at.line);
        services.log.Info("test" + std::to_string(at.line));
        // The slot's values must be in the live keys before the scene change below is started.
        ReadGameData(n);
        services.prefs.SetInt(Define::gameInProgress, 1);
        if (titleLoadData) {
            titleLoadData();
        } else {
            services.scenes.LoadScene("Game");
        }
        return;
    }
    services.log.Info("LoadButton");
    engine::ShowIfPresent(loadPopup, false);
    if (systemManager != nullptr) {
        systemManager->ShowLoadPanel(false);
    }
    LoadSlotInGame(n);
}

// The load inside a running game, shared by the popup's button and quick load. It points the live
// position at the slot, stops the story's line tasks, starts the fade and copies the slot's
// values.
void DataManager::LoadSlotInGame(int n) {
    engine::Services& services = GetServices();
    engine::PreferencesStore& prefs = services.prefs;
    const SlotPosition at = ReadSlotPosition(prefs, n);
    prefs.SetInt(Define::chapterData, at.chapter);
    prefs.SetInt(Define::sectionData, at.section);
    // The reload in place moves one line on before it shows anything.
    prefs.SetInt(Define::talkData, at.line - 1);
    loadingLine = at.line;
    services.log.Info("Chapter" + std::to_string(at.chapter) + " Section" +
                      std::to_string(at.section) + " talkNum" + std::to_string(at.line - 1));
    if (storyManager != nullptr) {
        // The story must not go on under the load's fade: a line reached
        // there (a chapter change, a move) would act on the loaded game.
        storyManager->EndLineTasks();
        storyManager->RemoveAllLog();
    }
    Play(SoundEffect::Load);
    StartTask(Load());
    ReadGameData(n);
}

}  // namespace yonkai

#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/capture/RgbImage.h"
#include "platform/core/Component.h"
#include "save/SlotKeys.h"
#include "system/SoundEffect.h"

namespace engine {
struct PixelSize;
class Button;
class Image;
class Label;
class RawImage;
class Widget;
}  // namespace engine

namespace yonkai {

class ScreenShot;
class SEManager;
class StoryManager;
class SystemManager;

// The save slots: the save and load grids of slot buttons, their popups,
// and saving and loading. One component serves the Game scene and the title
// (`isTitleScene`), which opens only the load grid. In the game, F5 saves to
// the quick slot and F9 loads it, with a short note on the screen.
//
// A save is whole or not at all: its picture is written beside the slot's
// picture in the first frame, its keys in the second, committed durably in
// that frame, and only then is the picture put in place.
class DataManager final : public engine::Component {
public:
    std::array<int, kAllSlots> usingSaveNum{};
    ScreenShot* sc = nullptr;
    engine::Widget* saveButtonParent = nullptr;
    engine::Widget* loadButtonParent = nullptr;
    // Copied once per slot; each has a "ScreenShotImage" raw image and a
    // "Text" label, and may have a "Selected" mark.
    engine::Widget* saveButtonTemplate = nullptr;
    engine::Widget* loadButtonTemplate = nullptr;
    std::array<engine::Button*, kAllSlots> saveButton{};
    std::array<engine::RawImage*, kAllSlots> saveImage{};
    std::array<engine::Label*, kAllSlots> saveText{};
    std::array<engine::Button*, kAllSlots> loadButton{};
    std::array<engine::RawImage*, kAllSlots> loadImage{};
    std::array<engine::Label*, kAllSlots> loadText{};
    engine::Widget* savePopup = nullptr;
    engine::Widget* loadPopup = nullptr;
    int selectingNum = 0;
    SEManager* seManager = nullptr;
    bool isTitleScene = false;
    StoryManager* storyManager = nullptr;
    SystemManager* systemManager = nullptr;
    engine::Widget* backLogButtonParent = nullptr;
    engine::Image* fadeImage = nullptr;
    // The title's fade into the game (its LoadData), which a load from the
    // title ends with; set by the title scene.
    std::function<void()> titleLoadData;
    engine::Widget* quickNote = nullptr;
    engine::Label* quickNoteText = nullptr;

    void OnSceneStart() override;
    void Tick(float deltaSeconds) override;
    void OnSceneEnd() override;
    void InitLoadButtons();

    // The grids and their popups (DataManagerGrids.cpp).
    void SaveSlotClicked(int n);
    void LoadSlotClicked(int n);
    engine::FrameTask DataLoad(int num);
    void ShowSavePopup(bool show);
    void SaveButton();
    void ShowLoadPopup(bool show);
    void LoadButton();

    // Saving and loading (DataManagerSaveLoad.cpp).
    engine::FrameTask DataSave(int num);
    engine::FrameTask Load();
    void WriteGameData(int saveNum);
    void ReadGameData(int loadNum);
    void InitGameData();

    // Quick save and quick load (DataManagerQuick.cpp).
    void QuickSave();
    void QuickLoad();

private:
    void BuildGrid(engine::Widget* parent, const engine::Widget* slotTemplate, bool saveGrid);
    void ShowSlotPicture(int n, const std::shared_ptr<engine::Texture>& picture);
    // The size a slot's picture is shown at: the grids keep pictures this
    // small, not at the size of the screen they were taken from.
    engine::PixelSize SlotPictureSize() const;
    void ShowSlotLabel(int n, const std::string& label);
    void MarkSelected(int n);
    void Play(SoundEffect se);
    void LoadSlotInGame(int n);
    engine::FrameTask ShowQuickNote(std::string text);
    bool IsSlot(int n) const { return n >= 0 && n < kAllSlots; }

    engine::TaskScheduler::TaskId quickNoteTask = engine::TaskScheduler::kNoTask;
    // The line a load under way will show: the store holds the one before
    // it, for the reload in place, until that line is on the screen.
    std::optional<int> loadingLine;
};

}  // namespace yonkai

// Quick save (F5) and quick load (F9), to the slot of their own.
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/widgets/Label.h"
#include "save/DataManager.h"
#include "story/StoryManager.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

constexpr double kQuickNoteSeconds = 2.0;

}  // namespace

// The quick keys work only in the game, with both managers present. The check on a load under way
// comes before the panel check, so an open panel does not hold it up.
void DataManager::Tick(float) {
    if (isTitleScene || systemManager == nullptr || storyManager == nullptr) {
        return;
    }
    const engine::Widget* fade = storyManager->FadeObject;
    if (loadingLine && storyManager->nowTalkNum == *loadingLine &&
        (fade == nullptr || !fade->IsShown())) {
        loadingLine.reset();  // the loaded line is on the screen
    }
    // Only over the story itself: behind a panel the keys mean nothing.
    if (systemManager->IsModalOpen() || systemManager->IsInterfaceHidden()) {
        return;
    }
    const engine::Input& input = GetServices().input;
    // F5 wins when both keys are pressed in the same frame.
    if (input.WasPressed(engine::Key::F5)) {
        QuickSave();
    } else if (input.WasPressed(engine::Key::F9)) {
        QuickLoad();
    }
}

void DataManager::QuickSave() {
    GetServices().log.Info("クイックセーブ");
    StartTask(DataSave(kQuickSlot));
    Play(SoundEffect::Save);
    // The earlier note must be stopped first, or its timer would hide the new one. With saves at 0
    // and 1.5 seconds, the second note would vanish at 2.0, after half a second.
    StopTask(quickNoteTask);
    quickNoteTask = StartTask(ShowQuickNote("クイックセーブしました"));
}

void DataManager::QuickLoad() {
    // With nothing in the quick slot only the note appears; the running story, auto and skip are
    // left as they were.
    if (usingSaveNum[kQuickSlot] == 0) {
        StopTask(quickNoteTask);
        quickNoteTask = StartTask(ShowQuickNote("クイックセーブがありません"));
        return;
    }
    GetServices().log.Info("クイックロード");
    selectingNum = kQuickSlot;
    if (systemManager != nullptr) {
        systemManager->StopAutoAndSkip();
    }
    LoadSlotInGame(kQuickSlot);
    StopTask(quickNoteTask);
    quickNoteTask = StartTask(ShowQuickNote("クイックロードしました"));
}

// The text is taken by value so that the task owns it for as long as it runs.
engine::FrameTask DataManager::ShowQuickNote(std::string text) {
    if (quickNote == nullptr) {
        co_return;
    }
    if (quickNoteText != nullptr) {
        quickNoteText->SetText(text);
    }
    quickNote->SetShown(true);
    co_await engine::Seconds{kQuickNoteSeconds};
    quickNote->SetShown(false);
}

}  // namespace yonkai

// The keys of the story screen, Escape's way back out of panels, and the
// right click that hides the interface to look at the picture.
#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/widgets/Widget.h"
#include "story/StoryManager.h"
#include "system/SystemManager.h"

namespace yonkai {

// The order of the checks is the priority of the inputs, and most branches return once they act,
// so one press is not used twice in a frame.
void SystemManager::Tick(float) {
    const engine::Input& input = GetServices().input;
    if (interfaceHidden) {
        // The key that brings the interface back is used up here: Space shows the text box again
        // without also tapping the story.
        if (input.AnyKeyPressed()) {
            HideInterface(false);
        }
        return;
    }
    if (input.WasPressed(engine::Key::Escape)) {
        // Must come before the IsModalOpen check, whose return would otherwise keep Escape from
        // closing a panel.
        if (!CloseFrontModal()) {
            ShowConfigButtons();
        }
        return;
    }
    if (IsModalOpen()) {
        return;
    }
    if (input.WasPressed(engine::Key::Menu)) {
        ShowConfigButtons();
        return;
    }
    if (input.SecondaryClicked() && IsStoryInView()) {
        HideInterface(true);
        return;
    }
    const engine::Widget* mapButton = storyManager != nullptr ? storyManager->mapButton : nullptr;
    if (input.WasPressed(engine::Key::M) && mapButton != nullptr && mapButton->IsShownInTree()) {
        ShowMapPanel(true);
        return;
    }
    StoryKeys();
    // Judged after StoryKeys, so it sees the screen as a tap in this frame left it.
    if (input.WheelDelta() > 0.0f && BackLogPanel != nullptr && IsStoryInView()) {
        ShowBackLog(true);
    }
}

void SystemManager::StoryKeys() {
    const engine::Input& input = GetServices().input;
    if (input.WasPressed(engine::Key::A)) {
        SetAuto();
    }
    if (input.WasPressed(engine::Key::Tab)) {
        SetSkip();
    }
    const bool ctrl = input.IsHeld(engine::Key::Ctrl);
    if (!ctrl) {
        heldSkipStopped = false;
    }
    // A skip the player switched on is left alone: skippingWhileHeld stays false, and letting Ctrl
    // go does not end it.
    if (ctrl && !isSkipMode && !heldSkipStopped) {
        isAutoMode = false;
        isSkipMode = true;
        skippingWhileHeld = true;
        ShowModeIcons();
    } else if (!ctrl && skippingWhileHeld) {
        // Tests the held state, not the moment of release, so a Ctrl let go while a panel kept
        // this method from running is still noticed on the next run.
        skippingWhileHeld = false;
        isSkipMode = false;
        ShowModeIcons();
    }
    if ((input.WasPressed(engine::Key::Space) || input.WasPressed(engine::Key::Return)) &&
        storyManager != nullptr) {
        storyManager->TapAction();
    }
}

bool SystemManager::IsModalOpen() const {
    for (const Modal& modal : modals) {
        if (modal.widget->IsShownInTree()) {
            return true;
        }
    }
    return false;
}

bool SystemManager::CloseFrontModal() {
    // Modals are added from back to front, so the walk runs backwards. It returns right after the
    // callback and no longer uses the iterator.
    for (auto it = modals.rbegin(); it != modals.rend(); ++it) {
        if (it->widget->IsShownInTree()) {
            it->close();
            return true;
        }
    }
    return false;
}

// Only what was shown comes back: a part the story showed meanwhile (the map
// button of a line typed out behind the hidden box) stays shown.
void SystemManager::HideInterface(bool hide) {
    // A second hide would record every widget as hidden, and nothing would come back.
    if (hide == interfaceHidden) {
        return;
    }
    interfaceHidden = hide;
    if (hide) {
        StopAutoAndSkip();
        shownBeforeHiding.clear();
        for (engine::Widget* widget : interfaceWidgets) {
            // Recorded before hiding, one entry per widget at the same index. With {true, false}
            // recorded, showing again turns on only the first widget and leaves the second as it
            // is.
            shownBeforeHiding.push_back(widget->IsShown());
            widget->SetShown(false);
        }
    } else {
        for (std::size_t i = 0; i < interfaceWidgets.size() && i < shownBeforeHiding.size(); ++i) {
            if (shownBeforeHiding[i]) {
                interfaceWidgets[i]->SetShown(true);
            }
        }
    }
    if (hiddenInterfaceCatcher != nullptr) {
        hiddenInterfaceCatcher->SetShown(hide);
    }
}

}  // namespace yonkai

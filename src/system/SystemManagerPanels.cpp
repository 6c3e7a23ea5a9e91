// The panels the menu opens, and what each does to the story behind it.
#include "map/MapManager.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/widgets/Widget.h"
#include "story/StoryManager.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

// Each handler takes true to open its panel and false to close it, and all but the popup's also
// stop auto and skip. Config, save and load set the story to Wait on opening and to Idle on
// closing, while the back log, popup and map leave its state alone. The map goes through a task,
// so its panel changes only after a delay.
constexpr double kMapPanelDelay = 0.1;

// Shows or hides a panel; a panel the scene lacks is one error line, and the
// rest of the handler still runs.
void ShowPanel(engine::Widget* panel, bool show, const char* name, engine::Log& log) {
    if (panel == nullptr) {
        log.Error(std::string(name) + " がありません");
        return;
    }
    panel->SetShown(show);
}

}  // namespace

// Asks the panels themselves, not the story's state, so this list has to match the handlers that
// call HoldStory.
bool SystemManager::IsHoldingStory() const {
    for (const engine::Widget* panel : {ConfigPanel, saveObjects, loadPanel}) {
        if (panel != nullptr && panel->IsShown()) {
            return true;
        }
    }
    return false;
}

void SystemManager::HoldStory(bool hold) {
    if (storyManager != nullptr) {
        storyManager->state = hold ? StoryState::Wait : StoryState::Idle;
    }
}

void SystemManager::ShowBackLog(bool show) {
    PlaySelect();
    StopAutoAndSkip();
    ShowPanel(BackLogPanel, show, "BackLogPanel", GetServices().log);
}

void SystemManager::ShowConfig(bool show) {
    HoldStory(show);
    ShowPanel(ConfigPanel, show, "ConfigPanel", GetServices().log);
    StopAutoAndSkip();
    PlaySelect();
    if (!show) {
        StoreSettings();
    }
}

void SystemManager::ShowSavePanel(bool show) {
    HoldStory(show);
    StopAutoAndSkip();
    ShowPanel(saveObjects, show, "saveObjects", GetServices().log);
    PlaySelect();
}

void SystemManager::ShowLoadPanel(bool show) {
    HoldStory(show);
    StopAutoAndSkip();
    ShowPanel(loadPanel, show, "loadPanel", GetServices().log);
    PlaySelect();
}

void SystemManager::ShowPopup(bool show) {
    ShowPanel(popup, show, "popup", GetServices().log);
    PlaySelect();
}

void SystemManager::ShowMapPanel(bool show) {
    StopAutoAndSkip();
    StartTask(WaitLoadMap(show));
}

engine::FrameTask SystemManager::WaitLoadMap(bool show) {
    if (mapManager != nullptr) {
        // Started as a task of its own and not awaited: the fixed 0.1 seconds below is all the
        // head start the loading gets before the panel changes.
        StartTask(mapManager->LoadMapData());
    }
    co_await engine::Seconds{kMapPanelDelay};
    ShowPanel(mapPanel, show, "mapPanel", GetServices().log);
    if (show) {
        PlaySelect();
    }
}

}  // namespace yonkai

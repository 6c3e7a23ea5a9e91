// The menu button and the setting buttons that slide out of it.
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/widgets/Widget.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

// The slide counts in units of the screen's layout; at this size a step of
// 0.8 units a frame brings the furthest button out in about a quarter of a
// second.
constexpr float kPixelsPerUnit = 120.0f;
constexpr float kSlideStep = 0.8f;

engine::Vec2 WorldPosition(const engine::Widget& widget) {
    const engine::Rect rect = widget.CanvasRect();
    return {rect.x / kPixelsPerUnit, rect.y / kPixelsPerUnit};
}

// Setting buttons hang by their top-left corner in their parent.
void PlaceAt(engine::Widget& widget, engine::Vec2 world) {
    const engine::Rect parent =
        widget.Parent() != nullptr
            ? widget.Parent()->CanvasRect()
            : engine::Rect{0, 0, engine::kCanvasWidth, engine::kCanvasHeight};
    widget.SetPosition(world.x * kPixelsPerUnit - parent.x, world.y * kPixelsPerUnit - parent.y);
}

}  // namespace

void SystemManager::ShowConfigButtons() {
    PlaySelect();
    key = key == 1 ? -1 : 1;
    if (configButton == nullptr || settingButton.size() != settingButtonPos.size()) {
        GetServices().log.Error("設定ボタンとその開いた位置が揃っていません");
        return;
    }
    for (std::size_t i = 0; i < settingButton.size(); ++i) {
        engine::Widget* button = settingButton[i];
        const engine::Widget* open = settingButtonPos[i];
        if (button == nullptr || open == nullptr) {
            continue;
        }
        const engine::Vec2 start = key == 1 ? WorldPosition(*button) : WorldPosition(*open);
        const engine::Vec2 goal = key == 1 ? WorldPosition(*open) : WorldPosition(*configButton);
        StartTask(ButtonMove(button, start, goal));
    }
}

// `key` is read on every step: a press during a slide ends it at once at its
// goal, and the slides the press started take over from there.
engine::FrameTask SystemManager::ButtonMove(engine::Widget* b, engine::Vec2 startPos,
                                            engine::Vec2 goalPos) {
    co_await engine::NextFrame{};
    GetServices().log.Info("key" + std::to_string(key));
    engine::Vec2 now = startPos;
    if (key == 1) {
        b->SetShown(true);
        while (goalPos.x < now.x && key != -1) {
            now.x -= kSlideStep;
            PlaceAt(*b, now);
            co_await engine::NextFrame{};
        }
    } else {
        while (goalPos.x > now.x && key != 1) {
            now.x += kSlideStep;
            if (now.x >= goalPos.x) {
                b->SetShown(false);
            }
            PlaceAt(*b, now);
            co_await engine::NextFrame{};
        }
    }
    PlaceAt(*b, goalPos);
}

}  // namespace yonkai

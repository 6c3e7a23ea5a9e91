#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Component.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace yonkai {

class StoryManager;

// Reloads the section being played when its script changes on the disk, or
// on Shift+R, and shows the current line again from the new script: an
// author edits a section in a spreadsheet and sees it at once. A script with
// mistakes is not taken: the old one goes on, and the mistakes stand on the
// screen until a good one is saved. Nothing is reloaded during a fade, which
// a new script could not take over; the reload waits for it to end.
class ScriptReloader final : public engine::Component {
public:
    StoryManager* storyManager = nullptr;
    engine::Widget* diagnosticsPanel = nullptr;
    engine::Label* diagnosticsText = nullptr;

    void OnSceneStart() override;
    void Tick(float deltaSeconds) override;
    // The next look at the script's file, or at once for a reload that waits.
    double SecondsUntilDue() const override;
    void Reload();

private:
    std::optional<std::filesystem::path> ScriptPath() const;
    std::string ScriptName() const;

    std::string watched;
    std::optional<std::filesystem::file_time_type> stamp;
    float sinceCheck = 0.0f;
    bool pending = false;
};

}  // namespace yonkai

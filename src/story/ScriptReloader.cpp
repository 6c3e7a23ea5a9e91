/*
 * Compares the modification time of the current section's script with the one last noted, about
 * twice a second. A difference, or Shift+R, raises a flag that stays up until no fade is shown.
 * The reload then parses the text into a local list, with a log of its own to catch the errors.
 * Only a parse with no error and at least one line is handed to the story manager; otherwise the
 * list in play is left untouched.
 */
#include "story/ScriptReloader.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/text/Utf.h"
#include "platform/widgets/Label.h"
#include "story/StoryLoader.h"
#include "story/StoryManager.h"
#include "story/StoryScript.h"

namespace yonkai {

namespace {

// A stat of one file twice a second costs nothing next to a frame.
constexpr float kCheckSeconds = 0.5f;
// Limits the lines on the panel only: with 9 mistakes the log still says 9 while the panel lists
// the first 6.
constexpr std::size_t kShownMistakes = 6;

std::optional<std::filesystem::file_time_type> StampOf(
    const std::optional<std::filesystem::path>& path) {
    if (!path) {
        return std::nullopt;
    }
    // With an error code the call does not throw, so a file that is missing or locked at this
    // moment just has no stamp.
    std::error_code error;
    const auto time = std::filesystem::last_write_time(*path, error);
    return error ? std::nullopt : std::optional(time);
}

}  // namespace

std::string ScriptReloader::ScriptName() const {
    return StoryResourceName(storyManager->nowChapterNum, storyManager->nowSectionNum);
}

std::optional<std::filesystem::path> ScriptReloader::ScriptPath() const {
    return GetServices().resources.Find(ScriptName(), {".csv", ".txt"});
}

// The script as the scene loaded it is the one to compare with.
void ScriptReloader::OnSceneStart() {
    if (storyManager != nullptr) {
        watched = ScriptName();
        stamp = StampOf(ScriptPath());
    }
}

void ScriptReloader::Tick(float deltaSeconds) {
    if (storyManager == nullptr) {
        return;
    }
    const engine::Input& input = GetServices().input;
    if (input.IsHeld(engine::Key::Shift) && input.WasPressed(engine::Key::R)) {
        pending = true;
    }
    sinceCheck += deltaSeconds;
    if (sinceCheck >= kCheckSeconds) {
        sinceCheck = 0.0f;
        const std::string name = ScriptName();
        const auto now = StampOf(ScriptPath());
        // The name is tested before the stamp, since stamps of two different files say nothing
        // about an edit. A stamp that appears or vanishes counts as a change; two empty ones are
        // equal.
        if (name != watched) {
            watched = name;  // a new section: its script as loaded is the one to watch
        } else if (now != stamp) {
            pending = true;
        }
        stamp = now;
    }
    const engine::Widget* fade = storyManager->FadeObject;
    // The flag is lowered only here, so a request made during a fade is kept, and several requests
    // end in one reload of whichever section is current by then.
    if (pending && (fade == nullptr || !fade->IsShown())) {
        pending = false;
        Reload();
    }
}

double ScriptReloader::SecondsUntilDue() const {
    if (storyManager == nullptr) {
        return engine::kNothingDue;
    }
    return pending ? 0.0 : std::max(0.0f, kCheckSeconds - sinceCheck);
}

void ScriptReloader::Reload() {
    engine::Services& services = GetServices();
    const std::string name = ScriptName();
    const auto text = services.resources.Text(name);
    std::vector<std::string> mistakes;
    std::vector<StoryData> lines;
    if (text) {
        engine::Log check;
        check.Subscribe([&mistakes](const engine::LogLine& line) {
            if (line.level == engine::LogLevel::Error) {
                mistakes.push_back(line.message);
            }
        });
        lines = ReadStoryLines(engine::ToUtf16(*text), storyManager->csvReader, name, check);
    }
    // An empty list must not get past this point: ShowLinesAgain clamps the position to size - 1,
    // which needs at least one line.
    if (!text || lines.empty()) {
        mistakes.push_back(name + (text ? ": 行が一つもありません" : ": 台本が見つかりません"));
    }
    if (!mistakes.empty()) {
        services.log.Error(name + " を読み直せません (" + std::to_string(mistakes.size()) +
                           " 件のまちがい)。前の台本のまま続けます");
        std::string shown = name + " のまちがい:";
        for (std::size_t i = 0; i < mistakes.size() && i < kShownMistakes; ++i) {
            shown += "\n" + mistakes[i];
        }
        if (diagnosticsText != nullptr) {
            diagnosticsText->SetText(shown);
        }
        engine::ShowIfPresent(diagnosticsPanel, true);
        return;
    }
    services.log.Info(name + " を読み直しました");
    engine::ShowIfPresent(diagnosticsPanel, false);
    storyManager->ShowLinesAgain(std::move(lines));
}

}  // namespace yonkai

#pragma once

#include <optional>

#include "platform/core/FrameHost.h"
#include "platform/headless/ScriptedInput.h"

namespace engine {

class Log;

// Runs frames with no window and no waiting: input comes from a script (or
// is pushed by a test), nothing is shown.
class HeadlessHost final : public FrameHost {
public:
    explicit HeadlessHost(Log& hostLog) : log(hostLog) {}

    void SetScript(ScriptedInput input) { script = std::move(input); }

    bool PollEvents(Input& input, Widget& root, std::uint64_t frame) override;
    bool Present(const Widget&, bool) override { return false; }
    void Pace(bool, double) override {}

private:
    Log& log;
    std::optional<ScriptedInput> script;
};

}  // namespace engine

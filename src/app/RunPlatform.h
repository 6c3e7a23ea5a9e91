#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "platform/audio/AudioOutput.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameHost.h"
#include "platform/core/Geometry.h"
#include "platform/headless/ScriptedInput.h"

namespace engine {
class LateAudio;
class Log;
class Painter;
class Resources;
}  // namespace engine

namespace yonkai {

// The pieces that differ between a run in a window and a headless run: where
// time, input and pictures come from, and where sound goes.
struct RunPlatform {
    std::unique_ptr<engine::Clock> clock;
    std::unique_ptr<engine::FrameHost> host;
    std::unique_ptr<engine::AudioOutput> audio;
    std::unique_ptr<engine::ScreenCapture> capture;
    // What draws the window; null when there is none.
    engine::Painter* painter = nullptr;
    // `audio` while it waits for the sound device, which is opened once the
    // first frame is shown; null when there is no device to wait for.
    engine::LateAudio* lateAudio = nullptr;
};

// No window and no sound device: fixed 1/60 s frames, input from `script`.
RunPlatform MakeHeadlessPlatform(engine::Log& log, const engine::Resources& resources,
                                 std::optional<engine::ScriptedInput> script);

// The scale the window's canvas is first drawn at, when it is known before
// the window opens.
std::optional<engine::Vec2> FirstCanvasScale(const CommandLine& commandLine);

// The game's window with real time and the sound device (silent, with one log
// line, when there is none; on the desktop opened later, through
// `lateAudio`). Nothing when no window can be opened; `error` then says why.
std::optional<RunPlatform> MakeWindowPlatform(const CommandLine& commandLine, engine::Log& log,
                                              const engine::Resources& resources,
                                              std::string& error);

}  // namespace yonkai

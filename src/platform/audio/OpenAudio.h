#pragma once

#include <memory>

#include "platform/audio/AudioOutput.h"

namespace engine {

class Log;
class Resources;

// The sound device when it can be opened; otherwise a silent output, with
// one error line saying why, so the game goes on without sound.
std::unique_ptr<AudioOutput> OpenAudio(const Resources& assets, Log& log);

}  // namespace engine

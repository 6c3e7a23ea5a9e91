/*
 * Plays the script's steps for the polled frame, or nothing without a script.
 */
#include "platform/headless/HeadlessHost.h"

namespace engine {

bool HeadlessHost::PollEvents(Input& input, Widget& root, std::uint64_t frame) {
    if (script) {
        script->Feed(frame, input, root, log);
    }
    return true;
}

}  // namespace engine

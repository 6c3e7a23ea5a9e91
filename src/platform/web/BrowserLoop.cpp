#include "platform/web/BrowserLoop.h"

#include <emscripten.h>

#include <utility>

namespace engine {

namespace {

// The one frame function of the page, kept here because the browser calls
// back through a plain function.
std::function<bool()>& PageFrame() {
    static std::function<bool()> frame;
    return frame;
}

void RunPageFrame() {
    if (!PageFrame()()) {
        emscripten_cancel_main_loop();
        // The tab stays open: the page says the game has ended.
        EM_ASM({
            if (Module.yonkaiEnded) {
                Module.yonkaiEnded();
            }
        });
    }
}

}  // namespace

void RunInBrowser(std::function<bool()> frame) {
    PageFrame() = std::move(frame);
    // No frame rate of our own: the browser's animation frames pace the
    // game, at the display's rate, and stop while the tab is hidden.
    emscripten_set_main_loop(RunPageFrame, 0, 1);
}

}  // namespace engine

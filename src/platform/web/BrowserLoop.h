#pragma once

#include <functional>

namespace engine {

// In the browser the page owns the loop: the game may not wait between
// frames, only return to the browser and be called again at its next
// animation frame. Runs `frame` at every animation frame from now on, until
// it returns false (the page is then told, through Module.yonkaiEnded); the
// caller's own code ends here and never goes on.
void RunInBrowser(std::function<bool()> frame);

}  // namespace engine

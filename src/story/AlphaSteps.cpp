/*
 * A coroutine loop that shows each new value before it gives up the frame.
 */
#include "story/AlphaSteps.h"

namespace yonkai {

engine::FrameTask StepAlpha(float* alpha, float step, std::function<void()> show) {
    while (step > 0.0f ? *alpha < 1.0f : *alpha > 0.0f) {
        *alpha += step;
        show();
        co_await engine::NextFrame{};
    }
}

}  // namespace yonkai

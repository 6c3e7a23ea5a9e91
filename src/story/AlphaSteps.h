#pragma once

#include <functional>

#include "platform/core/FrameTask.h"

namespace yonkai {

// The story's fades: `*alpha` moves by `step` once a frame, towards 1 for a
// step above 0 and towards 0 for one below, tested before each step, so it
// ends just past its goal (0 to 1 by 0.01 takes 101 frames). `show` puts each
// new value on screen. Effect and transition tasks await it in place of
// writing the loop out; `alpha` must outlive the fade.
engine::FrameTask StepAlpha(float* alpha, float step, std::function<void()> show);

}  // namespace yonkai

#pragma once

#include "platform/core/Component.h"

namespace engine {
class Image;
}

namespace yonkai {

// The splash: the one-time reset of the store on the first start of this
// version, then the logo fading in and out, then the title.
class SplashManager final : public engine::Component {
public:
    engine::Image* logoImage = nullptr;

    void OnSceneStart() override;
    void UpdateCheck();
    engine::FrameTask Fade();
};

}  // namespace yonkai

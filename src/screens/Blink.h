#pragma once

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"

namespace engine {
class Label;
}

namespace yonkai {

// Makes a text pulse, 0 to full and back in two seconds whatever the frame
// rate: the tap prompt of the title.
class Blink final : public engine::Component {
public:
    engine::Label* fadeObj = nullptr;
    engine::Color fadeColor = engine::Color::White();
    int key = 1;

    void OnSceneStart() override { OnEnabled(); }
    void OnEnabled() override;
    void Tick(float deltaSeconds) override;
    double SecondsUntilDue() const override { return 0.0; }  // it pulses every frame

private:
    void Apply();
};

}  // namespace yonkai

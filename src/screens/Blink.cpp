/*
 * Swings the alpha of fadeColor between 0 and 1, with key as the direction.
 */
#include "screens/Blink.h"

#include "platform/widgets/Label.h"

namespace yonkai {

// key keeps its sign; if it is -1, the next Tick clamps at 0 and turns it to 1.
void Blink::OnEnabled() {
    fadeColor.a = 0.0f;
    Apply();
}

void Blink::Tick(float deltaSeconds) {
    fadeColor.a += deltaSeconds * static_cast<float>(key);
    if (fadeColor.a >= 1.0f) {
        key = -1;
        fadeColor.a = 1.0f;
    } else if (fadeColor.a <= 0.0f) {
        key = 1;
        fadeColor.a = 0.0f;
    }
    Apply();
}

void Blink::Apply() {
    if (fadeObj != nullptr) {
        fadeObj->SetColor(fadeColor);
    }
}

}  // namespace yonkai

#pragma once

#include "platform/widgets/Widget.h"

namespace engine {

// Fades a whole subtree: its alpha multiplies the alpha of everything under
// it, faders nested inside included.
class GroupFader : public Cloneable<GroupFader> {
public:
    using Cloneable::Cloneable;

    void SetAlpha(float value);
    float Alpha() const { return alpha; }

    float GroupAlpha(float parentAlpha) const override { return parentAlpha * alpha; }

private:
    float alpha = 1.0f;
};

}  // namespace engine

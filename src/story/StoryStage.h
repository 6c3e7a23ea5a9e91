#pragma once

#include "story/Define.h"

namespace yonkai {

// The parts of the story screen that loading a section resets. The story
// player implements it on its own widgets.
class StoryStage {
public:
    virtual ~StoryStage() = default;
    // Empties the text and name labels and hides the three portraits.
    virtual void ClearStage() = 0;
    // Shows the background of a place at once, without a transition.
    virtual void ShowBackgroundAtOnce(Define::Place place) = 0;
};

}  // namespace yonkai

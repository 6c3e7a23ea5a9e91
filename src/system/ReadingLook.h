#pragma once

namespace yonkai {

// How the story's text is shown to the reader: the size of the text (a step,
// 0 being the size the game starts with) and the high-contrast look, which
// draws the text box opaque and dark and outlines the controls. Two settings
// of the settings panel; the scene decides what each means on the screen.
struct ReadingLook {
    static constexpr int kTextSizeSteps = 3;

    int textSize = 0;
    bool highContrast = false;

    friend bool operator==(const ReadingLook&, const ReadingLook&) = default;
};

}  // namespace yonkai

#pragma once

#include "platform/core/Component.h"

namespace engine {
class Image;
class Label;
class Widget;
}  // namespace engine

namespace yonkai {

// The chapter card between chapters: the chapter's label and subtitle fade
// in from black; a tap then fades to black and starts the chapter. For a
// chapter that is not in the game yet, the card says so instead and goes
// back to the title by itself.
class ChapterChangeManager final : public engine::Component {
public:
    int ch = 0;
    engine::Label* titleText = nullptr;
    engine::Label* subText = nullptr;
    engine::Image* fadeImage = nullptr;
    engine::Widget* waitObj = nullptr;
    engine::Widget* loadObj = nullptr;
    bool canTap = false;
    bool touched = false;

    void OnSceneStart() override;
    void Tick(float deltaSeconds) override;

    engine::FrameTask FadeIn();
    engine::FrameTask GoNextScene();
    engine::FrameTask WaitUpdate();
};

}  // namespace yonkai

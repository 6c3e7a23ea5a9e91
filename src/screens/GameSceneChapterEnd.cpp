/*
 * Adds a hidden full-screen image with a centred caption label inside it, and leaves pointers to
 * both with the story player, which fills and shows them later.
 */
#include "screens/GameSceneChapterEnd.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "story/StoryManager.h"

namespace yonkai {

void BuildChapterEnd(engine::Widget& root, StoryManager& story) {
    auto& screen = root.Add<engine::Image>("nextChapterObj");
    screen.SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
    // Alpha starts at zero, so showing the screen does not darken the story until its colour is
    // changed too.
    screen.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    screen.SetCatchesPointer(true);
    screen.SetShown(false);
    story.nextChapterObj = &screen;

    auto& caption = screen.Add<engine::Label>("nextText");
    caption.SetRect(engine::Anchor::Centre, 0, 0, 1600, 200);
    caption.SetFontSize(64);
    caption.SetColor({0.92f, 0.9f, 0.88f, 1.0f});
    caption.SetAlignment(engine::HorizontalAlign::Centre, engine::VerticalAlign::Middle);
    story.nextText = &caption;
}

}  // namespace yonkai

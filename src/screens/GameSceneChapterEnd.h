#pragma once

namespace engine {
class Widget;
}

namespace yonkai {

class StoryManager;

// The black screen that a chapter's closing caption is typed on, above
// everything else of the story screen.
void BuildChapterEnd(engine::Widget& root, StoryManager& story);

}  // namespace yonkai

#pragma once

namespace engine {
class Widget;
}

namespace yonkai {

class StoryManager;

// Builders of parts of the story screen, each adding its widgets to `root`
// in front of what is already there and handing them to the story player.

// The two- and three-way choice panel and the four-way panel, centred over
// the stage above the text box; hidden until a choice line opens one.
void BuildChoicePanels(engine::Widget& root, StoryManager& story);

// The full-screen overlays of the screen effects: the caption, the dead-end
// picture, the white and black out, and the fade overlay in front of all.
void BuildEffectOverlays(engine::Widget& root, StoryManager& story);

}  // namespace yonkai

#pragma once

namespace engine {
class Scene;
}

namespace yonkai {

// Lays out the story screen on the 1920x1080 canvas and wires its
// components: the stage (background, three portraits, still), the text box
// with the name tab, the tap control, cut-in panels, the map button and its
// backdrop, the choice panels and the fade overlay.
void BuildGameScene(engine::Scene& scene);

}  // namespace yonkai

#pragma once

namespace engine {
class Scene;
class Widget;
}  // namespace engine

namespace yonkai {

class MapManager;
class SystemManager;

// The map screen: the four floor selectors along the top, the floor plans
// with a button on every room where it lies, the event marks, and the room
// popup at the right with the room's name, its description and the move
// button.
void BuildMapPanel(engine::Widget& root, engine::Scene& scene, MapManager& map,
                   SystemManager& system);

}  // namespace yonkai

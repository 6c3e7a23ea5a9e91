#pragma once

namespace engine {
class SceneRegistry;
}

namespace yonkai {

// Registers the scenes of the game.
void RegisterScenes(engine::SceneRegistry& registry);

}  // namespace yonkai

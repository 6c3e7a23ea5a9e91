#pragma once

namespace engine {
class SceneRegistry;
}

namespace yonkai {

// The scene the game opens with.
inline constexpr const char* kFirstScene = "Splash";

// Registers every scene of the game by name.
void RegisterScenes(engine::SceneRegistry& registry);

}  // namespace yonkai

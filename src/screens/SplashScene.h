#pragma once

namespace engine {
class Scene;
}

namespace yonkai {

// The splash: the game's emblem on black.
void BuildSplashScene(engine::Scene& scene);

inline constexpr const char* kSplashLogo = "Images/Screens/Logo";

}  // namespace yonkai

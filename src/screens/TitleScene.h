#pragma once

#include "platform/core/SceneRegistry.h"

namespace engine {
class Scene;
}

namespace yonkai {

// The title screen: the key art and the game's name, the tap prompt, the
// menu, the load screen, the credits, the question before the data reset,
// the extras, the second chapter's notice, the debug panel and the title
// fade.
void BuildTitleScene(engine::Scene& scene);

// The key art behind it all.
inline constexpr const char* kTitleArt = "Images/Screens/Title";

// The art and the words of the title's first frame.
engine::FirstLook TitleFirstLook();

}  // namespace yonkai

#include "app/SceneList.h"

#include "platform/core/SceneRegistry.h"
#include "screens/GameScene.h"

namespace yonkai {

void RegisterScenes(engine::SceneRegistry& registry) {
    registry.Register("Game", BuildGameScene);
}

}  // namespace yonkai

#include "app/SceneList.h"

#include "platform/core/SceneRegistry.h"
#include "screens/ChapterChangeScene.h"
#include "screens/GameScene.h"
#include "screens/SplashScene.h"
#include "screens/TitleScene.h"

namespace yonkai {

void RegisterScenes(engine::SceneRegistry& registry) {
    registry.Register("Splash", BuildSplashScene);
    registry.Register("Title", BuildTitleScene);
    registry.Register("Game", BuildGameScene);
    registry.Register("ChapterChange", BuildChapterChangeScene);
}

}  // namespace yonkai

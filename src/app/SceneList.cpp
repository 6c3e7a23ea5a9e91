#include "app/SceneList.h"

#include "platform/core/SceneRegistry.h"
#include "screens/ChapterChangeScene.h"
#include "screens/GameScene.h"
#include "screens/SplashScene.h"
#include "screens/TitleScene.h"

namespace yonkai {

void RegisterScenes(engine::SceneRegistry& registry) {
    registry.Register("Splash", BuildSplashScene, {.pictures = {kSplashLogo}});
    registry.Register("Title", BuildTitleScene, TitleFirstLook());
    // What the story scene shows first depends on the position it starts at.
    registry.Register("Game", BuildGameScene);
    registry.Register("ChapterChange", BuildChapterChangeScene, {.pictures = {kChapterCardArt}});
}

}  // namespace yonkai

/*
 * Builds a black full-screen backdrop with a hidden logo in the middle, and a SplashManager that
 * shows and fades it.
 */
#include "screens/SplashScene.h"

#include "platform/core/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Panel.h"
#include "screens/SplashManager.h"

namespace yonkai {

void BuildSplashScene(engine::Scene& scene) {
    engine::Widget& root = scene.Root();
    auto& black = root.Add<engine::Panel>("splashBackground");
    black.SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
    black.SetColor(engine::Color::Black());

    auto& logo = root.Add<engine::Image>("logoImage");
    logo.SetRect(engine::Anchor::Centre, 0, 0, 640, 640);
    logo.SetPicture(scene.Sprite(kSplashLogo));
    logo.SetPreserveAspect(true);
    logo.SetShown(false);

    auto& splash = scene.AddComponent<SplashManager>();
    // Needed before OnSceneStart, where the fade begins; with a null logo the fade would run
    // unseen.
    splash.logoImage = &logo;
}

}  // namespace yonkai

#include "app/Placeholder.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/input/Input.h"

namespace yonkai {

namespace {

// Stands in for the game's scenes until they exist: reports taps and keys.
class PlaceholderScreen final : public engine::Component {
public:
    void OnSceneStart() override { GetServices().log.Info("プレースホルダーシーン開始"); }

    void Tick(float) override {
        const engine::Input& input = GetServices().input;
        if (input.PointerWentDown()) {
            const engine::Vec2 p = input.PointerPosition();
            GetServices().log.Info("タップ " + std::to_string(static_cast<int>(p.x)) + " " +
                                   std::to_string(static_cast<int>(p.y)));
        }
        for (int k = 0; k < static_cast<int>(engine::Key::Count); ++k) {
            const auto key = static_cast<engine::Key>(k);
            if (input.WasPressed(key)) {
                GetServices().log.Info("キー " + std::string(engine::KeyName(key)));
            }
        }
    }
};

}  // namespace

void RegisterScenes(engine::SceneRegistry& registry) {
    registry.Register("Placeholder",
                      [](engine::Scene& scene) { scene.AddComponent<PlaceholderScreen>(); });
}

}  // namespace yonkai

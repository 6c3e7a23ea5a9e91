/*
 * Registers a single scene, "Placeholder", and holds the function that builds it out of a
 * background, a text box and a button. The component added at the end of the build writes the
 * scene's start, taps and key presses to the log, while the button logs its own click through a
 * handler. A run can therefore be followed from the log alone.
 */
#include "app/Placeholder.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"

namespace yonkai {

namespace {

// Stands in for the game's scenes until they exist: reports taps and keys.
class PlaceholderScreen final : public engine::Component {
public:
    void OnSceneStart() override { GetServices().log.Info("プレースホルダーシーン開始"); }

    // Asks for the input state on each tick instead of being told of events. The position is cut
    // to whole numbers, so 812.7 is logged as 812.
    void Tick(float) override {
        const engine::Input& input = GetServices().input;
        if (input.PointerWentDown()) {
            const engine::Vec2 p = input.PointerPosition();
            GetServices().log.Info("タップ " + std::to_string(static_cast<int>(p.x)) + " " +
                                   std::to_string(static_cast<int>(p.y)));
        }
        // Count serves as the end of the range, so the keys must be numbered from 0 without gaps.
        // Two keys pressed in the same tick give two log lines.
        for (int k = 0; k < static_cast<int>(engine::Key::Count); ++k) {
            const auto key = static_cast<engine::Key>(k);
            if (input.WasPressed(key)) {
                GetServices().log.Info("キー " + std::string(engine::KeyName(key)));
            }
        }
    }
};

// A quiet corridor at night with one line of text: enough to see the window,
// the pictures and the Japanese text working before the real scenes exist.
void BuildPlaceholder(engine::Scene& scene) {
    using engine::Anchor;
    engine::Widget& root = scene.Root();

    auto& background = root.Add<engine::Image>("bgRenderer");
    background.SetRect(Anchor::Fill, 0, 0, 0, 0);
    // This dark colour stays when the scene has no such picture. When there is one, white replaces
    // it, so the order of the two calls matters.
    background.SetColor({0.08f, 0.12f, 0.14f, 1.0f});
    if (auto picture = scene.Sprite("Images/BackGround/Corridor_N")) {
        background.SetPicture(std::move(picture));
        background.SetColor(engine::Color::White());
    }

    auto& textBox = root.Add<engine::Panel>("textBox");
    textBox.SetRect(Anchor::Bottom, 0, -40, 1760, 260);
    textBox.SetColor({0.02f, 0.03f, 0.05f, 0.78f});
    textBox.SetBorder({0.85f, 0.88f, 0.92f, 0.55f}, 2.0f);
    textBox.SetCornerRadius(18.0f);

    auto& talkText = textBox.Add<engine::Label>("talkText");
    talkText.SetRect(Anchor::Fill, 56, 48, 56, 40);
    talkText.SetFontSize(44);
    talkText.SetShadow(true);
    talkText.SetText(
        "放課後の廊下は、いつもより長く見えた。\n<color=cyan>Tirel</color>は、四階の突き当たりで"
        "<color=red>誰か</color>が手招きしているのに気づいた。");

    auto& startButton = root.Add<engine::Button>("startButton");
    startButton.SetRect(Anchor::TopRight, -60, 60, 320, 96);
    startButton.SetColor({0.10f, 0.12f, 0.16f, 0.85f});
    startButton.SetBorder({0.85f, 0.88f, 0.92f, 0.6f}, 2.0f);
    startButton.SetCornerRadius(48.0f);
    auto& startLabel = startButton.Add<engine::Label>("Text");
    startLabel.SetRect(Anchor::Fill, 0, 0, 0, 0);
    startLabel.SetFontSize(40);
    startLabel.SetAlignment(engine::HorizontalAlign::Centre, engine::VerticalAlign::Middle);
    startLabel.SetText("はじめる");
    // The click handler runs long after this function has returned. Its capture refers to the log
    // object itself, not to this local name, so the log has to outlive the button.
    engine::Log& log = scene.GetServices().log;
    startButton.SetOnClick([&log] { log.Info("はじめる が押されました"); });

    scene.AddComponent<PlaceholderScreen>();
}

}  // namespace

// The builder is passed on, not called, so no widget is made here. The name is what a scene is
// looked up by, for example from --scene.
void RegisterScenes(engine::SceneRegistry& registry) {
    registry.Register("Placeholder", BuildPlaceholder);
}

}  // namespace yonkai

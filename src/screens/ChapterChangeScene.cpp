/*
 * Builds the widgets of the chapter card and hands ChapterChangeManager the pointers it works
 * with. The card's art fills the screen, with the title, subtitle and notice over it, then the
 * black fade image and, in front of that, the loading note. Widgets added later are drawn over
 * earlier ones, so the order of the Add calls matters. The notice and the loading note start
 * hidden and are shown by the manager.
 */
#include "screens/ChapterChangeScene.h"

#include "platform/core/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "screens/ChapterChangeManager.h"
#include "screens/ChapterNotice.h"
#include "screens/UiStyle.h"

namespace yonkai {

namespace {

using engine::Anchor;

constexpr engine::Color kSubtitle{0.86f, 0.78f, 0.60f, 1.0f};

engine::Label& AddCardText(engine::Widget& root, const char* name, float y, float h, int size) {
    auto& label = root.Add<engine::Label>(name);
    label.SetRect(Anchor::Centre, 0, y, 1400, h);
    label.SetFontSize(size);
    label.SetShadow(true);
    label.SetAlignment(engine::HorizontalAlign::Centre, engine::VerticalAlign::Middle);
    return label;
}

}  // namespace

void BuildChapterChangeScene(engine::Scene& scene) {
    engine::Widget& root = scene.Root();
    auto& card = root.Add<engine::Image>("chapterCard");
    card.SetRect(Anchor::Fill, 0, 0, 0, 0);
    card.SetPicture(scene.Sprite(kChapterCardArt));
    // The dark fill stands in when the art is not found; with a picture, white replaces it so that
    // the art is not tinted.
    card.SetColor({0.05f, 0.08f, 0.09f, 1.0f});
    if (card.Picture() != nullptr) {
        card.SetColor(engine::Color::White());
    }

    auto& manager = scene.AddComponent<ChapterChangeManager>();
    manager.titleText = &AddCardText(root, "titleText", -70, 200, 130);
    manager.subText = &AddCardText(root, "subText", 90, 110, 60);
    manager.subText->SetColor(kSubtitle);

    auto& wait = AddCardText(root, "waitObj", 330, 200, ui::kBodyTextSize);
    wait.SetText(kChapterToComeNotice);
    wait.SetShown(false);
    manager.waitObj = &wait;

    // In front of the card, opaque black when it opens; the loading note
    // shows on it.
    auto& fade = root.Add<engine::Image>("fadeImage");
    fade.SetRect(Anchor::Fill, 0, 0, 0, 0);
    fade.SetColor(engine::Color::Black());
    // While it is shown, the fade image takes the pointer from the widgets behind it.
    fade.SetCatchesPointer(true);
    manager.fadeImage = &fade;
    auto& loading = root.Add<engine::Label>("loadObj");
    loading.SetRect(Anchor::BottomRight, -60, -40, 420, 70);
    loading.SetFontSize(34);
    loading.SetAlignment(engine::HorizontalAlign::Right, engine::VerticalAlign::Middle);
    loading.SetText("Now Loading…");
    loading.SetShown(false);
    manager.loadObj = &loading;
}

}  // namespace yonkai

#include <string>

#include "platform/widgets/GroupFader.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "screens/GameSceneParts.h"
#include "story/StoryManager.h"

namespace yonkai {

namespace {

using engine::Anchor;

constexpr int kCaptionTextSize = 84;
constexpr float kCaptionBandHeight = 340.0f;
constexpr float kCaptionBandFalloff = 32.0f;
constexpr int kCaptionBandLayers = 6;
constexpr engine::Color kCaptionBand{0.0f, 0.0f, 0.0f, 0.12f};

// A hidden full-screen image. The ones that cover the whole story catch
// the pointer, so nothing under them can be pressed while they are shown.
engine::Image& AddOverlay(engine::Widget& root, const char* name, bool catchesPointer) {
    auto& image = root.Add<engine::Image>(name);
    image.SetRect(Anchor::Fill, 0, 0, 0, 0);
    image.SetColor(engine::Color::Clear());
    image.SetCatchesPointer(catchesPointer);
    image.SetShown(false);
    return image;
}

void BuildCaption(engine::Widget& root, StoryManager& story) {
    auto& caption = root.Add<engine::GroupFader>("telopCG");
    caption.SetRect(Anchor::Fill, 0, 0, 0, 0);
    caption.SetShown(false);
    story.telopCG = &caption;

    // Stacked translucent bands darken the middle most and fade out towards
    // the edges, so the caption reads over any background.
    for (int layer = 0; layer < kCaptionBandLayers; ++layer) {
        auto& band = caption.Add<engine::Image>("telopBand" + std::to_string(layer));
        const float height = kCaptionBandHeight - kCaptionBandFalloff * static_cast<float>(layer);
        band.SetRect(Anchor::Centre, 0, 0, engine::kCanvasWidth, height);
        band.SetColor(kCaptionBand);
    }

    story.telopText = &caption.Add<engine::Label>("telopText");
    story.telopText->SetRect(Anchor::Centre, 0, 0, engine::kCanvasWidth - 160.0f, 200.0f);
    story.telopText->SetFontSize(kCaptionTextSize);
    story.telopText->SetColor(engine::Color::White());
    story.telopText->SetShadow(true);
    story.telopText->SetAlignment(engine::HorizontalAlign::Centre, engine::VerticalAlign::Middle);
}

}  // namespace

void BuildEffectOverlays(engine::Widget& root, StoryManager& story) {
    BuildCaption(root, story);
    story.deadImage = &AddOverlay(root, "deadImage", true);
    story.deadImage->SetColor(engine::Color::White());
    story.blackOutObj = &AddOverlay(root, "blackOutObj", true);
    // The fade overlay is its own image: what shows or colours the one shows
    // or colours the other.
    engine::Image& fade = AddOverlay(root, "FadeObject", true);
    story.FadeObject = &fade;
    story.FadeImage = &fade;
}

}  // namespace yonkai

/*
 * Supplies the capture tests with a scene whose pixel colours are known in advance, the widget
 * that paints it, and readable pixels in failure messages.
 */
#include "CaptureTestSupport.h"

#include <ostream>

#include "platform/render/Painter.h"

namespace testing_support {

void FillBox::Paint(engine::Painter& painter, const engine::Rect& rect, float alpha) const {
    // Only the alpha channel is scaled, so inherited fading leaves the hue alone.
    painter.FillRect(rect, {color.r, color.g, color.b, color.a * alpha});
}

std::unique_ptr<engine::Widget> QuadrantScene() {
    auto root = std::make_unique<engine::Widget>("root");
    root->SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
    // Added first, so the red and green boxes lie over it.
    root->Add<FillBox>("background", engine::Color{0.0f, 0.0f, 1.0f, 1.0f})
        .SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
    root->Add<FillBox>("red", engine::Color{1.0f, 0.0f, 0.0f, 1.0f})
        .SetRect(engine::Anchor::TopLeft, 0, 0, 960, 540);
    root->Add<FillBox>("green", engine::Color{0.0f, 1.0f, 0.0f, 1.0f})
        .SetRect(engine::Anchor::BottomRight, 0, 0, 960, 540);
    return root;
}

}  // namespace testing_support

namespace engine {

// The casts make 8-bit channels print as numbers, not as characters.
void PrintTo(const RgbImage::Pixel& pixel, std::ostream* out) {
    *out << "(" << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b) << ")";
}

}  // namespace engine

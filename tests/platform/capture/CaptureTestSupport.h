#pragma once

#include <iosfwd>
#include <memory>

#include "platform/capture/RgbImage.h"
#include "platform/core/Geometry.h"
#include "platform/widgets/Widget.h"

namespace testing_support {

// A widget that fills its rectangle with one colour.
class FillBox : public engine::Widget {
public:
    FillBox(std::string widgetName, engine::Color fill)
        : Widget(std::move(widgetName)), color(fill) {}
    void Paint(engine::Painter& painter, const engine::Rect& rect, float alpha) const override;

private:
    engine::Color color;
};

// The canvas in four quadrants: red top left, green bottom right, the other
// two the blue background; opaque, so every probe is exact.
std::unique_ptr<engine::Widget> QuadrantScene();

}  // namespace testing_support

namespace engine {

// How test failures show a pixel.
void PrintTo(const RgbImage::Pixel& pixel, std::ostream* out);

}  // namespace engine

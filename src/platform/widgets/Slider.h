#pragma once

#include <functional>

#include "platform/widgets/Widget.h"

namespace engine {

// A horizontal slider: a press on the track jumps the value there and a drag
// moves it. Every change of value, by the player or by SetValue, runs the
// value-changed handler once; SetValueSilently does not.
class Slider : public Cloneable<Slider> {
public:
    using Handler = std::function<void(float)>;

    explicit Slider(std::string name = {});

    void SetRange(float minimum, float maximum);
    float Min() const { return minValue; }
    float Max() const { return maxValue; }
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    float Value() const { return value; }
    void SetOnValueChanged(Handler handler) { onChanged = std::move(handler); }

    void SetColors(Color track, Color fill, Color knob);

    void Paint(Painter& painter, const Rect& rect, float alpha) const override;
    void OnPointerDown(Vec2 point) override;
    bool OnDrag(Vec2 point, Vec2 delta) override;
    bool TakesDrags() const override { return true; }
    // Left and right move the value by a twentieth of its range.
    bool OnFocusStep(int direction) override;

private:
    float ValueAt(float canvasX) const;
    float Clamp(float v) const;

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    Handler onChanged;
    Color trackColor{0.2f, 0.22f, 0.26f, 0.9f};
    Color fillColor{0.72f, 0.78f, 0.86f, 1.0f};
    Color knobColor{0.95f, 0.95f, 0.97f, 1.0f};
};

}  // namespace engine

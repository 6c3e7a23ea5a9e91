/*
 * Keeps a value within a range and maps it to and from a knob position. Pointer presses, drags and
 * focus steps all end in SetValue, which clamps, stores and reports a change; SetRange and
 * SetValueSilently store without reporting. ValueAt and Paint must use the same inset track, or
 * the knob would not sit under the pointer.
 */
#include "platform/widgets/Slider.h"

#include <algorithm>

#include "platform/render/Painter.h"

namespace engine {

namespace {

// The number of key steps across the whole range: from 0 to 1, each moves the value by 0.05.
constexpr float kFocusSteps = 20.0f;

}  // namespace

Slider::Slider(std::string widgetName) : Cloneable(std::move(widgetName)) {
    SetCatchesPointer(true);
    SetFocusable(true);
}

bool Slider::OnFocusStep(int direction) {
    SetValue(value + static_cast<float>(direction) * (maxValue - minValue) / kFocusSteps);
    return true;
}

float Slider::Clamp(float v) const {
    // std::clamp needs its bounds in order, and a range may run backwards, with the minimum above
    // the maximum.
    return std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

void Slider::SetRange(float minimum, float maximum) {
    minValue = minimum;
    maxValue = maximum;
    SetValueSilently(value);
}

void Slider::SetValue(float newValue) {
    const float clamped = Clamp(newValue);
    // Dragging on past an end keeps giving the same clamped value, so the callback is not run
    // again.
    if (clamped == value) {
        return;
    }
    // Stored before the callback runs, so a callback that reads the slider sees the new value.
    value = clamped;
    MarkDirty();
    if (onChanged) {
        onChanged(value);
    }
}

void Slider::SetValueSilently(float newValue) {
    value = Clamp(newValue);
    MarkDirty();
}

void Slider::SetColors(Color track, Color fill, Color knob) {
    trackColor = track;
    fillColor = fill;
    knobColor = knob;
    MarkDirty();
}

float Slider::ValueAt(float canvasX) const {
    const Rect rect = CanvasRect();
    // The knob's centre travels between the track's ends inset by its radius.
    const float radius = rect.h / 2.0f;
    // The floor of 1 avoids dividing by zero when the slider is no wider than it is tall.
    const float travel = std::max(1.0f, rect.w - 2.0f * radius);
    // On a 220x20 slider the radius is 10 and the travel 200, so a point 60 from the left gives
    // (60 - 10) / 200 = 0.25.
    const float t = std::clamp((canvasX - rect.x - radius) / travel, 0.0f, 1.0f);
    return minValue + (maxValue - minValue) * t;
}

void Slider::OnPointerDown(Vec2 point) {
    SetValue(ValueAt(point.x));
}

bool Slider::OnDrag(Vec2 point, Vec2) {
    SetValue(ValueAt(point.x));
    return true;
}

void Slider::Paint(Painter& painter, const Rect& rect, float alpha) const {
    const float radius = rect.h / 2.0f;
    const float trackHeight = std::max(4.0f, rect.h / 4.0f);
    const Rect track{rect.x + radius, rect.y + (rect.h - trackHeight) / 2.0f,
                     rect.w - 2.0f * radius, trackHeight};
    const float span = maxValue - minValue;
    // An empty range has no proportion to show, so the knob rests at the left end.
    const float t = span != 0.0f ? (value - minValue) / span : 0.0f;
    auto faded = [alpha](Color c) {
        c.a *= alpha;
        return c;
    };
    painter.FillRoundedRect(track, trackHeight / 2.0f, faded(trackColor));
    painter.FillRoundedRect({track.x, track.y, track.w * t, track.h}, trackHeight / 2.0f,
                            faded(fillColor));
    const float knobX = track.x + track.w * t;
    painter.FillRoundedRect({knobX - radius, rect.y, 2.0f * radius, rect.h}, radius,
                            faded(knobColor));
}

}  // namespace engine

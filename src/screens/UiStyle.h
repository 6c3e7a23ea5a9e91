#pragma once

#include <string_view>

namespace engine {
class Button;
class Label;
class Panel;
class Widget;
}  // namespace engine

// The look shared by every screen: a translucent dark box with a thin light
// border, quiet rounded buttons, body text large enough for a phone.
namespace yonkai::ui {

inline constexpr int kBodyTextSize = 44;
inline constexpr int kNameTextSize = 40;
inline constexpr int kButtonTextSize = 38;

void StyleTextBox(engine::Panel& box);
void StyleNameTab(engine::Panel& tab);
void StyleCutInFrame(engine::Panel& frame);
void StyleBodyText(engine::Label& label);
void StyleNameText(engine::Label& label);
// A rounded button with a centred label named "Text".
void StyleButton(engine::Button& button, std::string_view caption);
// A small hidden mark in the top-left corner, `x` from the left edge.
engine::Widget& AddBadge(engine::Widget& parent, std::string_view name, std::string_view caption,
                         float x);

}  // namespace yonkai::ui

#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Geometry.h"

namespace engine {
enum class Anchor;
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
// The colours alone of the text box, the name tab (and the marks that look
// like it) and a button, in the usual look or the high-contrast one: opaque
// and dark with a light outline, the name tab and buttons outlined brightly,
// so that each reads over the brightest picture.
void ColorTextBox(engine::Panel& box, bool highContrast);
void ColorNameTab(engine::Panel& tab, bool highContrast);
void ColorButton(engine::Button& button, bool highContrast);
void StyleCutInFrame(engine::Panel& frame);
void StyleBodyText(engine::Label& label);
void StyleNameText(engine::Label& label);
// A rounded button with a centred label named "Text".
void StyleButton(engine::Button& button, std::string_view caption);
// A styled button added to `parent`.
engine::Button& AddButton(engine::Widget& parent, std::string_view name, std::string_view caption,
                          engine::Anchor anchor, float x, float y, float w, float h);
// A hidden full-screen panel that dims what lies under it and catches every
// tap, so that nothing behind it can be pressed: the base of a modal panel.
// It holds the keyboard focus too while it is shown.
engine::Panel& AddModalBase(engine::Widget& parent, std::string_view name, float dim);
// A hidden modal question with はい and いいえ (yesButton and noButton); いいえ
// runs `no`, or just hides the question when `no` is empty. The keyboard
// focus comes to いいえ first.
engine::Panel& AddQuestion(engine::Widget& parent, std::string_view name, std::string_view question,
                           std::function<void()> yes, std::function<void()> no);
// A panel's title, in the warm heading colour, at the top-left of `parent`.
engine::Label& AddHeading(engine::Widget& parent, std::string_view name, std::string_view text,
                          float x, float y);
// A hidden round red mark with "！" hanging over the top-right corner of
// `parent`: something happens there.
engine::Widget& AddEventMark(engine::Widget& parent, std::string_view name);
// A small hidden mark in the top-left corner, `x` from the left edge.
engine::Widget& AddBadge(engine::Widget& parent, std::string_view name, std::string_view caption,
                         float x);

}  // namespace yonkai::ui

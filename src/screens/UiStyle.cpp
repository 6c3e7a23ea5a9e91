/*
 * Holds the colours, sizes and small building blocks that give the screens one look. The Color
 * functions set only fill and border, while the Style functions call them with the usual look and
 * add the shape or the text. The Add functions create a widget under a parent, style it and return
 * it, and the parent's tree holds it from then on. Modal panels and marks come back hidden, so the
 * caller decides when they appear.
 */
#include "screens/UiStyle.h"

#include <string>

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"

namespace yonkai::ui {

namespace {

constexpr engine::Color kBoxFill{0.02f, 0.03f, 0.05f, 0.78f};
constexpr engine::Color kBoxBorder{0.85f, 0.88f, 0.92f, 0.55f};
constexpr engine::Color kTabFill{0.06f, 0.08f, 0.12f, 0.92f};
constexpr engine::Color kButtonFill{0.10f, 0.12f, 0.16f, 0.85f};
constexpr engine::Color kText{0.96f, 0.96f, 0.98f, 1.0f};
constexpr engine::Color kHighContrastFill{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kHighContrastBorder{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kHighContrastOutline{1.0f, 0.84f, 0.40f, 1.0f};
constexpr float kBorder = 2.0f;
constexpr engine::Color kHeading{0.86f, 0.78f, 0.60f, 1.0f};
constexpr engine::Color kEventMark{0.78f, 0.14f, 0.16f, 0.95f};

// A fill and the outline around it.
struct Colors {
    engine::Color fill;
    engine::Color border;
    float borderWidth;
};
constexpr Colors kBox{kBoxFill, kBoxBorder, kBorder};
constexpr Colors kTab{kTabFill, kBoxBorder, kBorder};
constexpr Colors kButton{kButtonFill, kBoxBorder, kBorder};
// The high-contrast sets also widen the outline, from 2 to 3 for a box and to 4 for tabs and
// buttons.
constexpr Colors kHighContrastBox{kHighContrastFill, kHighContrastBorder, 3.0f};
constexpr Colors kHighContrastOutlined{kHighContrastFill, kHighContrastOutline, 4.0f};

constexpr float kEventMarkSize = 46.0f;
constexpr int kMarkTextSize = 30;

// A label named "Text" filling `parent`, its words centred.
void AddCentredText(engine::Widget& parent, int size, std::string_view caption) {
    auto& text = parent.Add<engine::Label>("Text");
    text.SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
    text.SetFontSize(size);
    text.SetColor(kText);
    text.SetAlignment(engine::HorizontalAlign::Centre, engine::VerticalAlign::Middle);
    text.SetText(caption);
}

// Leaves the corners alone, so a widget can change between the two looks at any time without
// losing its shape.
void SetColors(engine::Panel& panel, const Colors& colors) {
    panel.SetColor(colors.fill);
    panel.SetBorder(colors.border, colors.borderWidth);
}

}  // namespace

// Sets the usual look; a caller that wants another fill sets it afterwards, as AddQuestion does.
void StyleTextBox(engine::Panel& box) {
    ColorTextBox(box, false);
    box.SetCornerRadius(18.0f);
}

void StyleNameTab(engine::Panel& tab) {
    ColorNameTab(tab, false);
    tab.SetCornerRadius(14.0f);
}

void ColorTextBox(engine::Panel& box, bool highContrast) {
    SetColors(box, highContrast ? kHighContrastBox : kBox);
}

void ColorNameTab(engine::Panel& tab, bool highContrast) {
    SetColors(tab, highContrast ? kHighContrastOutlined : kTab);
}

void ColorButton(engine::Button& button, bool highContrast) {
    SetColors(button, highContrast ? kHighContrastOutlined : kButton);
}

void StyleCutInFrame(engine::Panel& frame) {
    frame.SetColor({0.05f, 0.05f, 0.06f, 0.96f});
    frame.SetBorder({0.75f, 0.72f, 0.66f, 0.9f}, 3.0f);
    frame.SetCornerRadius(10.0f);
}

void StyleBodyText(engine::Label& label) {
    label.SetFontSize(kBodyTextSize);
    label.SetColor(engine::Color::White());
    label.SetShadow(true);
}

void StyleNameText(engine::Label& label) {
    label.SetFontSize(kNameTextSize);
    label.SetColor(kText);
    label.SetAlignment(engine::HorizontalAlign::Centre, engine::VerticalAlign::Middle);
}

void StyleButton(engine::Button& button, std::string_view caption) {
    ColorButton(button, false);
    // Half the height makes the ends full half circles: a button 96 high gets a radius of 48. The
    // button must therefore have its size before it is styled.
    button.SetCornerRadius(button.Size().y / 2.0f);
    auto& text = button.Add<engine::Label>("Text");
    text.SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
    text.SetFontSize(kButtonTextSize);
    text.SetColor(kText);
    text.SetAlignment(engine::HorizontalAlign::Centre, engine::VerticalAlign::Middle);
    text.SetText(caption);
}

engine::Button& AddButton(engine::Widget& parent, std::string_view name, std::string_view caption,
                          engine::Anchor anchor, float x, float y, float w, float h) {
    auto& button = parent.Add<engine::Button>(std::string(name));
    // Has to come before StyleButton, which reads the height for the corner radius.
    button.SetRect(anchor, x, y, w, h);
    StyleButton(button, caption);
    return button;
}

engine::Panel& AddModalBase(engine::Widget& parent, std::string_view name, float dim) {
    auto& base = parent.Add<engine::Panel>(std::string(name));
    base.SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
    // A higher dim hides more of what lies behind: 0 would leave it clear and 1 would make it
    // black.
    base.SetColor({0.0f, 0.0f, 0.0f, dim});
    base.SetShown(false);
    base.SetFocusScope(true);
    return base;
}

engine::Panel& AddQuestion(engine::Widget& parent, std::string_view name, std::string_view question,
                           std::function<void()> yes, std::function<void()> no) {
    engine::Panel& base = AddModalBase(parent, name, 0.55f);
    auto& box = base.Add<engine::Panel>(std::string(name) + "Box");
    box.SetRect(engine::Anchor::Centre, 0, 0, 960, 420);
    StyleTextBox(box);
    // Replaces the fill StyleTextBox has just set with a nearly opaque one; the border and corners
    // stay.
    box.SetColor({0.04f, 0.05f, 0.08f, 0.98f});
    // Room for a question of two lines.
    auto& text = box.Add<engine::Label>(std::string(name) + "Text");
    // The text ends at 50 + 180 = 230, and the buttons begin at 420 - 60 - 100 = 260, which leaves
    // 30 between them.
    text.SetRect(engine::Anchor::Top, 0, 50, 860, 180);
    StyleBodyText(text);
    text.SetAlignment(engine::HorizontalAlign::Centre, engine::VerticalAlign::Middle);
    text.SetText(question);
    // Runs only the caller's function and leaves the question showing, so that function must hide
    // it if the screen stays.
    AddButton(box, "yesButton", "はい", engine::Anchor::Bottom, -170, -60, 280, 100)
        .SetOnClick(std::move(yes));
    if (!no) {
        // The base belongs to the parent's tree and holds this button too, so the reference lasts
        // as long as the button can be pressed.
        no = [&base] { base.SetShown(false); };
    }
    auto& noButton =
        AddButton(box, "noButton", "いいえ", engine::Anchor::Bottom, 170, -60, 280, 100);
    noButton.SetOnClick(std::move(no));
    // A press of Enter too many never says yes to a question.
    noButton.SetFocusDefault(true);
    return base;
}

engine::Label& AddHeading(engine::Widget& parent, std::string_view name, std::string_view text,
                          float x, float y) {
    auto& heading = parent.Add<engine::Label>(std::string(name));
    // The width is fixed at 600, whatever the size of the parent.
    heading.SetRect(engine::Anchor::TopLeft, x, y, 600, 80);
    heading.SetFontSize(kNameTextSize);
    heading.SetColor(kHeading);
    heading.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    heading.SetText(text);
    return heading;
}

engine::Widget& AddEventMark(engine::Widget& parent, std::string_view name) {
    auto& mark = parent.Add<engine::Panel>(std::string(name));
    // A third of the size, about 15, pushes the mark out past the parent's right and top edges.
    mark.SetRect(engine::Anchor::TopRight, kEventMarkSize / 3.0f, -kEventMarkSize / 3.0f,
                 kEventMarkSize, kEventMarkSize);
    mark.SetColor(kEventMark);
    mark.SetBorder(kText, 2.0f);
    // Half the size, 23, turns the square into a circle.
    mark.SetCornerRadius(kEventMarkSize / 2.0f);
    // Presses on the mark go through to what lies beneath, so it does not block part of a button
    // it hangs over.
    mark.SetCatchesPointer(false);
    mark.SetShown(false);
    AddCentredText(mark, kMarkTextSize, "！");
    return mark;
}

engine::Widget& AddBadge(engine::Widget& parent, std::string_view name, std::string_view caption,
                         float x) {
    auto& badge = parent.Add<engine::Panel>(std::string(name));
    badge.SetRect(engine::Anchor::TopLeft, x, 40, 150, 60);
    ColorNameTab(badge, false);
    // Half of the badge's height of 60, for fully rounded ends.
    badge.SetCornerRadius(30.0f);
    badge.SetCatchesPointer(false);
    badge.SetShown(false);
    AddCentredText(badge, kMarkTextSize, caption);
    return badge;
}

}  // namespace yonkai::ui

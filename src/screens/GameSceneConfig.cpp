/*
 * Builds the settings panel in two stages. MakeConfigPanel lays out the widgets that need no menu
 * object and returns the panel with raw pointers to its sliders; AttachConfigPanel then moves the
 * panel into the widget tree, stores those pointers in the SystemManager and adds the rows and
 * handlers that call it. Between the two stages the skip buttons exist but do nothing. The second
 * stage finds the inner box again by its path, so the widget names tie the stages together. The
 * handlers hold the SystemManager by reference, so it has to outlive the panel.
 */
#include "screens/GameSceneConfig.h"

#include <functional>
#include <span>
#include <string>

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Slider.h"
#include "screens/TextSizes.h"
#include "screens/UiStyle.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

using engine::Anchor;

// The panel leaves the text box in view, so that its opacity and the
// reading look can be judged while they change. The sliders stand on the
// left, the reading look's choices on the right.
constexpr float kPanelHeight = 740.0f;
constexpr float kBoxWidth = 1800.0f;
constexpr float kBoxHeight = 700.0f;
// Row i has its top at 120 + 88 * i: the five sliders take 120 to 472 and the skip row 560, which
// still fits the box's height of 700.
constexpr float kRowTop = 120.0f;
constexpr float kRowSpacing = 88.0f;
constexpr float kLabelWidth = 450.0f;
// Caption inset 70, caption width 450 and a gap of 80 put the sliders at 600. The gap is where the
// low-end word goes, from 530 to 590.
constexpr float kSliderX = 70.0f + kLabelWidth + 80.0f;
constexpr float kSliderWidth = 560.0f;
constexpr float kSliderHeight = 56.0f;
constexpr int kLabelTextSize = 38;
constexpr int kEndTextSize = 28;
constexpr engine::Color kEndText{0.75f, 0.78f, 0.84f, 1.0f};
constexpr engine::Color kChosenMark{0.86f, 0.78f, 0.60f, 1.0f};

// The column runs from 1290 to 1730, which leaves the same 70 units at the box's right edge as the
// captions have at its left.
constexpr float kChoiceX = 1290.0f;
constexpr float kChoiceWidth = 440.0f;
constexpr float kChoiceGap = 10.0f;
constexpr float kChoiceHeight = 88.0f;
constexpr float kChoiceCaptionTop = kRowTop;
// From a row's caption to the next row's caption.
constexpr float kChoiceRowSpacing = 200.0f;
// The index is the value handed to the handler: 0 is off and 1 is on, so the order matters.
constexpr const char* kContrastCaptions[] = {"オフ", "オン"};

// One slider's widget name, caption, range and the words at its two ends. The name is also the
// prefix of its three labels, as in "bgmSliderLabel".
struct SliderRow {
    const char* name;
    const char* caption;
    float min;
    float max;
    const char* lowEnd;
    const char* highEnd;
};

// MakeConfigPanel assigns the sliders to their fields by position in this table, so a row that is
// moved or inserted here needs the same change there.
constexpr SliderRow kRows[] = {
    {"autoSpeedSlider", "オートの待ち時間", 0.3f, 4.0f, "短い", "長い"},
    {"textSpeedSlider", "文字の表示速度", 0.3f, 3.0f, "遅い", "速い"},
    {"bgmSlider", "BGM の音量", 0.0f, 1.0f, "小", "大"},
    {"seSlider", "効果音の音量", 0.0f, 1.0f, "小", "大"},
    {"textBoxSlider", "テキストボックスの濃さ", 0.0f, 1.0f, "薄い", "濃い"},
};

// Texts get the slider's height and are centred vertically, so a caption and a slider given the
// same y line up. The label is returned so that a caller can recolour it.
engine::Label& AddText(engine::Widget& parent, const std::string& name, const char* text, float x,
                       float y, float w, int size, engine::HorizontalAlign align) {
    auto& label = parent.Add<engine::Label>(name);
    label.SetRect(Anchor::TopLeft, x, y, w, kSliderHeight);
    label.SetFontSize(size);
    label.SetAlignment(align, engine::VerticalAlign::Middle);
    label.SetText(text);
    return label;
}

engine::Slider& AddRow(engine::Widget& box, const SliderRow& row, float y) {
    AddText(box, std::string(row.name) + "Label", row.caption, 70, y, kLabelWidth, kLabelTextSize,
            engine::HorizontalAlign::Left);
    AddText(box, std::string(row.name) + "Low", row.lowEnd, kSliderX - 70, y, 60, kEndTextSize,
            engine::HorizontalAlign::Right)
        .SetColor(kEndText);
    auto& slider = box.Add<engine::Slider>(row.name);
    slider.SetRect(Anchor::TopLeft, kSliderX, y, kSliderWidth, kSliderHeight);
    slider.SetRange(row.min, row.max);
    // The range is set first, and 1.0 lies within each range in kRows. It is only a starting
    // value, set without a change notice.
    slider.SetValueSilently(1.0f);
    AddText(box, std::string(row.name) + "High", row.highEnd, kSliderX + kSliderWidth + 10, y, 60,
            kEndTextSize, engine::HorizontalAlign::Left)
        .SetColor(kEndText);
    return slider;
}

// The row below the sliders: which lines skip mode passes. Each choice is a
// button with the same mark under its caption as the rows beside it.
struct SkipChoice {
    const char* name;
    const char* caption;
    // The value passed to SetSkipReadOnly; it also decides which of the two mark pointers the
    // button's mark is stored in.
    bool readOnly;
};

constexpr SkipChoice kSkipChoices[] = {
    {"skipReadOnlyButton", "既読のみ", true},
    {"skipAllButton", "すべて", false},
};
constexpr float kSkipButtonWidth = 260.0f;
constexpr float kSkipButtonGap = 40.0f;

// Only lays the buttons out, since no SystemManager is at hand while the panel is made;
// WireSkipRow connects them later. Two buttons of 260 with a gap of 40 span 600 to 1160, the same
// width as the sliders above.
void AddSkipRow(engine::Widget& box, float y) {
    AddText(box, "skipModeLabel", "スキップする文章", 70, y, kLabelWidth, kLabelTextSize,
            engine::HorizontalAlign::Left);
    float x = kSliderX;
    for (const SkipChoice& choice : kSkipChoices) {
        // The buttons are taller than the row's caption, so they start (88 - 56) / 2 = 16 units
        // higher to share its centre line.
        auto& button = ui::AddButton(box, choice.name, choice.caption, Anchor::TopLeft, x,
                                     y - (kChoiceHeight - kSliderHeight) / 2.0f, kSkipButtonWidth,
                                     kChoiceHeight);
        auto& mark = button.Add<engine::Image>(std::string(choice.name) + "Mark");
        mark.SetRect(Anchor::Bottom, 0, -10, kSkipButtonWidth - 60, 6);
        mark.SetColor(kChosenMark);
        mark.SetShown(false);
        x += kSkipButtonWidth + kSkipButtonGap;
    }
}

// Finds the buttons and marks by the names AddSkipRow gave them. A button that is not found is
// passed over, which leaves its mark pointer in the SystemManager untouched.
void WireSkipRow(engine::Widget& box, SystemManager& system) {
    for (const SkipChoice& choice : kSkipChoices) {
        auto* button = box.FindChild<engine::Button>(choice.name);
        if (button == nullptr) {
            continue;
        }
        // The flag is copied into the handler, while the SystemManager is held by reference.
        button->SetOnClick(
            [&system, readOnly = choice.readOnly] { system.SetSkipReadOnly(readOnly); });
        engine::Widget* mark = button->FindChild(std::string(choice.name) + "Mark");
        (choice.readOnly ? system.skipReadOnlyMark : system.skipAllMark) = mark;
    }
}

// A caption over a row of buttons, one of which is chosen: a mark under its
// caption says which. Returns the marks, in the buttons' order.
std::vector<engine::Widget*> AddChoiceRow(engine::Widget& box, const std::string& name,
                                          const char* caption, float y,
                                          std::span<const char* const> options,
                                          const std::function<void(int)>& choose) {
    AddText(box, name + "Label", caption, kChoiceX, y, kChoiceWidth, kLabelTextSize,
            engine::HorizontalAlign::Left);
    const auto count = static_cast<float>(options.size());
    // The buttons share what the gaps leave. With two options each is (440 - 10) / 2 = 215 wide,
    // at x 1290 and 1515. An empty option list would divide by zero, so callers pass at least one.
    const float width = (kChoiceWidth - kChoiceGap * (count - 1.0f)) / count;
    std::vector<engine::Widget*> marks;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const float x = kChoiceX + static_cast<float>(i) * (width + kChoiceGap);
        auto& button =
            ui::AddButton(box, name + "Button" + std::to_string(i), options[i], Anchor::TopLeft, x,
                          y + kSliderHeight + 12.0f, width, kChoiceHeight);
        // Each button keeps its own copy of the callback and its index, because both the parameter
        // and the loop variable are gone by the time it is pressed.
        button.SetOnClick([choose, i] { choose(static_cast<int>(i)); });
        auto& mark = button.Add<engine::Image>("chosenMark");
        mark.SetRect(Anchor::Bottom, 0, -10, width - 60, 6);
        mark.SetColor(kChosenMark);
        // Marks start hidden; nothing here knows the current setting, so the SystemManager has to
        // show the right one.
        mark.SetShown(false);
        marks.push_back(&mark);
    }
    return marks;
}

// Mark i of a row belongs to option i, and that same index goes to the SystemManager when the
// button is pressed. The text-size row follows ui::kTextSizes, so a size added there gets a button
// and a mark here.
void AddReadingLookRows(engine::Widget& box, SystemManager& system) {
    std::vector<const char*> sizes;
    for (const ui::TextSize& size : ui::kTextSizes) {
        sizes.push_back(size.caption);
    }
    system.textSizeMark = AddChoiceRow(box, "textSize", "文字の大きさ", kChoiceCaptionTop, sizes,
                                       [&system](int step) { system.ChangeTextSize(step); });
    const std::vector<engine::Widget*> contrast =
        AddChoiceRow(box, "highContrast", "ハイコントラスト", kChoiceCaptionTop + kChoiceRowSpacing,
                     kContrastCaptions, [&system](int on) { system.ChangeHighContrast(on == 1); });
    system.highContrastMark = {contrast[0], contrast[1]};
}

}  // namespace

ConfigPanelParts MakeConfigPanel() {
    ConfigPanelParts parts;
    // Transparent over the whole screen, it still catches every tap; only
    // the part above the text box is dimmed.
    parts.panel = std::make_unique<engine::Panel>("ConfigPanel");
    // The reference is to the panel on the heap, not to the unique_ptr, so it does not depend on
    // where the pointer is moved.
    engine::Panel& panel = *parts.panel;
    panel.SetRect(Anchor::Fill, 0, 0, 0, 0);
    panel.SetColor(engine::Color::Clear());
    panel.SetShown(false);
    panel.SetFocusScope(true);
    auto& dim = panel.Add<engine::Panel>("configDim");
    dim.SetRect(Anchor::TopLeft, 0, 0, engine::kCanvasWidth, kPanelHeight);
    dim.SetColor({0.0f, 0.0f, 0.0f, 0.55f});

    auto& box = dim.Add<engine::Panel>("configBox");
    box.SetRect(Anchor::Centre, 0, 0, kBoxWidth, kBoxHeight);
    ui::StyleTextBox(box);
    box.SetColor({0.04f, 0.05f, 0.08f, 0.96f});
    ui::AddHeading(box, "configHeading", "設定", 70, 30);

    engine::Slider* sliders[std::size(kRows)];
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        sliders[i] = &AddRow(box, kRows[i], kRowTop + static_cast<float>(i) * kRowSpacing);
    }
    // The order is that of kRows.
    parts.autoSpeedSlider = sliders[0];
    parts.textSpeedSlider = sliders[1];
    parts.bgmSlider = sliders[2];
    parts.seSlider = sliders[3];
    parts.textBoxSlider = sliders[4];
    AddSkipRow(box, kRowTop + static_cast<float>(std::size(kRows)) * kRowSpacing);
    return parts;
}

void AttachConfigPanel(engine::Widget& root, ConfigPanelParts parts, SystemManager& system) {
    // Taken before the move below, which empties parts.panel. The slider pointers in parts stay
    // usable, as they point into the adopted panel.
    engine::Panel& panel = *parts.panel;
    root.Adopt(std::move(parts.panel));
    system.ConfigPanel = &panel;
    system.autoSpeedSlider = parts.autoSpeedSlider;
    system.textSpeedSlider = parts.textSpeedSlider;
    system.bgmSlider = parts.bgmSlider;
    system.seSlider = parts.seSlider;
    system.textBoxSlider = parts.textBoxSlider;
    // The handlers ignore the value they are given. The two volume sliders get none here, because
    // the sound players take those over.
    parts.autoSpeedSlider->SetOnValueChanged([&system](float) { system.ChangeAutoSpeed(); });
    parts.textSpeedSlider->SetOnValueChanged([&system](float) { system.ChangeTextSpeed(); });
    parts.textBoxSlider->SetOnValueChanged([&system](float) { system.ChangeTextBoxAlpha(); });

    // The path has to match the names used in MakeConfigPanel. If the box is not found, the
    // reading-look rows, the close button and the skip wiring are all left out.
    auto* box = panel.FindChild("configDim/configBox");
    if (box != nullptr) {
        AddReadingLookRows(*box, system);
        // Beside the heading, which leaves the box's height to the rows.
        ui::AddButton(*box, "configCloseButton", "閉じる", Anchor::TopRight, -50, 26, 260, 88)
            .SetOnClick([&system] { system.ShowConfig(false); });
        WireSkipRow(*box, system);
    }
    // Closing through the modal list takes the same call as the close button.
    system.AddModal(panel, [&system] { system.ShowConfig(false); });
}

}  // namespace yonkai

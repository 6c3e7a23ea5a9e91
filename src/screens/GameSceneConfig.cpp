#include "screens/GameSceneConfig.h"

#include <string>

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Slider.h"
#include "screens/UiStyle.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

using engine::Anchor;

// The panel leaves the text box in view, so that its opacity can be judged
// while the slider moves.
constexpr float kPanelHeight = 740.0f;
constexpr float kBoxWidth = 1240.0f;
constexpr float kBoxHeight = 700.0f;
constexpr float kRowTop = 120.0f;
constexpr float kRowSpacing = 88.0f;
constexpr float kLabelWidth = 450.0f;
constexpr float kSliderWidth = 560.0f;
constexpr float kSliderHeight = 56.0f;
constexpr int kLabelTextSize = 38;
constexpr int kEndTextSize = 28;
constexpr engine::Color kEndText{0.75f, 0.78f, 0.84f, 1.0f};

struct SliderRow {
    const char* name;
    const char* caption;
    float min;
    float max;
    const char* lowEnd;
    const char* highEnd;
};

constexpr SliderRow kRows[] = {
    {"autoSpeedSlider", "オートの待ち時間", 0.3f, 4.0f, "短い", "長い"},
    {"textSpeedSlider", "文字の表示速度", 0.3f, 3.0f, "遅い", "速い"},
    {"bgmSlider", "BGM の音量", 0.0f, 1.0f, "小", "大"},
    {"seSlider", "効果音の音量", 0.0f, 1.0f, "小", "大"},
    {"textBoxSlider", "テキストボックスの濃さ", 0.0f, 1.0f, "薄い", "濃い"},
};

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
    const float sliderX = 70 + kLabelWidth + 80;
    AddText(box, std::string(row.name) + "Low", row.lowEnd, sliderX - 70, y, 60, kEndTextSize,
            engine::HorizontalAlign::Right)
        .SetColor(kEndText);
    auto& slider = box.Add<engine::Slider>(row.name);
    slider.SetRect(Anchor::TopLeft, sliderX, y, kSliderWidth, kSliderHeight);
    slider.SetRange(row.min, row.max);
    slider.SetValueSilently(1.0f);
    AddText(box, std::string(row.name) + "High", row.highEnd, sliderX + kSliderWidth + 10, y, 60,
            kEndTextSize, engine::HorizontalAlign::Left)
        .SetColor(kEndText);
    return slider;
}

}  // namespace

ConfigPanelParts MakeConfigPanel() {
    ConfigPanelParts parts;
    // Transparent over the whole screen, it still catches every tap; only
    // the part above the text box is dimmed.
    parts.panel = std::make_unique<engine::Panel>("ConfigPanel");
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
    parts.autoSpeedSlider = sliders[0];
    parts.textSpeedSlider = sliders[1];
    parts.bgmSlider = sliders[2];
    parts.seSlider = sliders[3];
    parts.textBoxSlider = sliders[4];
    return parts;
}

void AttachConfigPanel(engine::Widget& root, ConfigPanelParts parts, SystemManager& system) {
    engine::Panel& panel = *parts.panel;
    root.Adopt(std::move(parts.panel));
    system.ConfigPanel = &panel;
    system.autoSpeedSlider = parts.autoSpeedSlider;
    system.textSpeedSlider = parts.textSpeedSlider;
    system.bgmSlider = parts.bgmSlider;
    system.seSlider = parts.seSlider;
    system.textBoxSlider = parts.textBoxSlider;
    parts.autoSpeedSlider->SetOnValueChanged([&system](float) { system.ChangeAutoSpeed(); });
    parts.textSpeedSlider->SetOnValueChanged([&system](float) { system.ChangeTextSpeed(); });
    parts.textBoxSlider->SetOnValueChanged([&system](float) { system.ChangeTextBoxAlpha(); });

    auto* box = panel.FindChild("configDim/configBox");
    if (box != nullptr) {
        ui::AddButton(*box, "configCloseButton", "閉じる", Anchor::Bottom, 0, -36, 360, 96)
            .SetOnClick([&system] { system.ShowConfig(false); });
    }
    system.AddModal(panel, [&system] { system.ShowConfig(false); });
}

}  // namespace yonkai

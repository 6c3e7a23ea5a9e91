/*
 * Builds the story screen: creates its components, links them by plain pointers, then builds the
 * widgets and stores pointers to them in the components that use them. BuildGameScene drives it
 * all and calls the helpers in drawing order, as widgets added later lie over earlier ones. What
 * should appear in a save's picture goes under captureStage, the rest under the root. The clicks
 * set here lead back to StoryManager or SystemManager through lambdas that hold references, so
 * those components must live as long as the widgets. Some steps copy pointers set by an earlier
 * builder, so they must come after it.
 */
#include "screens/GameScene.h"

#include <string>

#include "map/MapManager.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/StageSprite.h"
#include "save/DataManager.h"
#include "save/ScreenShot.h"
#include "screens/GameSceneBacklog.h"
#include "screens/GameSceneChapterEnd.h"
#include "screens/GameSceneConfig.h"
#include "screens/GameSceneMap.h"
#include "screens/GameSceneMenu.h"
#include "screens/GameSceneParts.h"
#include "screens/GameSceneReadingLook.h"
#include "screens/GameSceneSlots.h"
#include "screens/TextBoxSize.h"
#include "screens/ReadingFit.h"
#include "screens/TextSizes.h"
#include "screens/UiStyle.h"
#include "story/ScriptReloader.h"
#include "story/StoryManager.h"
#include "story/StoryPictures.h"
#include "system/BGMManager.h"
#include "system/SEManager.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

using engine::Anchor;

// Portraits are 800x900 pictures standing on the bottom edge, their centres
// at a quarter, a half and three quarters of the screen.
constexpr float kPortraitWidth = 800.0f;
constexpr float kPortraitHeight = 960.0f;
constexpr float kPortraitSpacing = 540.0f;

constexpr float kNameTabX = 36.0f;
constexpr float kNameTabWidth = 360.0f;

void BuildStage(engine::Widget& root, StoryManager& story) {
    story.bgRenderer = &root.Add<engine::StageSprite>("bgRenderer");
    story.bgRenderer->SetRect(Anchor::Fill, 0, 0, 0, 0);
    for (std::size_t pos = 0; pos < story.renderer.size(); ++pos) {
        auto& portrait = root.Add<engine::StageSprite>("renderer" + std::to_string(pos));
        // With a spacing of 540, indexes 0, 1 and 2 get x offsets of -540, 0 and 540.
        const float x = (static_cast<float>(pos) - 1.0f) * kPortraitSpacing;
        portrait.SetRect(Anchor::Bottom, x, 0, kPortraitWidth, kPortraitHeight);
        portrait.SetShown(false);
        story.renderer[pos] = &portrait;
    }
    // Added after the portraits, so a still covers them and the background when it is shown.
    story.stillImage = &root.Add<engine::Image>("stillImage");
    story.stillImage->SetRect(Anchor::Fill, 0, 0, 0, 0);
    story.stillImage->SetShown(false);
}

void BuildTextBox(engine::Widget& root, StoryManager& story, SystemManager& system) {
    // The tap control fills the stage but is added before the text box and the cut-ins, so a
    // widget over it that catches the pointer, such as a cut-in, takes the tap first.
    auto& tapControl = root.Add<engine::Button>("tapControl");
    tapControl.SetRect(Anchor::Fill, 0, 0, 0, 0);
    tapControl.SetOnClick([&story] { story.TapAction(); });
    tapControl.SetFocusable(false);  // Space and Enter are its keys

    auto& textBox = root.Add<engine::Panel>("textBox");
    // The reading look gives the box its height and the text its size.
    textBox.SetRect(Anchor::Bottom, 0, -ui::kTextBoxMargin, ui::kTextBoxWidth,
                    ui::kTextSizes.front().textBoxHeight);
    ui::StyleTextBox(textBox);
    textBox.SetCatchesPointer(false);  // taps on the text go to the tap control

    story.talkText = &textBox.Add<engine::Label>("talkText");
    story.talkText->SetRect(Anchor::Fill, ui::kTalkTextLeft, ui::kTalkTextTop, ui::kTalkTextRight,
                            ui::kTalkTextBottom);
    ui::StyleBodyText(*story.talkText);

    auto& nameBox = textBox.Add<engine::Panel>("nameBox");
    const float tabHeight = ui::kTextSizes.front().nameTabHeight;
    // The tab's top lies at kNameTabOverlap - tabHeight from the box's upper edge, negative for a
    // tab taller than the overlap, so its bottom ends kNameTabOverlap inside the box whatever the
    // height.
    nameBox.SetRect(Anchor::TopLeft, kNameTabX, ui::kNameTabOverlap - tabHeight, kNameTabWidth,
                    tabHeight);
    ui::StyleNameTab(nameBox);
    nameBox.SetCatchesPointer(false);
    nameBox.SetShown(false);
    story.nameBox = &nameBox;

    story.actorNameLabel = &nameBox.Add<engine::Label>("actorNameLabel");
    story.actorNameLabel->SetRect(Anchor::Fill, 0, 0, 0, 0);
    ui::StyleNameText(*story.actorNameLabel);

    system.textBox = &textBox;
    system.nameBox = &nameBox;
    // interfaceWidgets gathers the widgets that make up the interface. The name tab is a child of
    // the box, so it has no entry of its own.
    system.interfaceWidgets.push_back(&textBox);
}

// A picture over the story that a tap anywhere closes.
engine::Button& AddCutIn(engine::Widget& root, const char* name, const char* imageName,
                         engine::Image*& image) {
    auto& panel = root.Add<engine::Button>(name);
    panel.SetRect(Anchor::Fill, 0, 0, 0, 0);
    panel.SetColor({0.0f, 0.0f, 0.0f, 0.45f});
    panel.SetShown(false);
    // Enter and Space close it as a tap does.
    panel.SetFocusScope(true);
    auto& frame = panel.Add<engine::Panel>(std::string(name) + "Frame");
    frame.SetRect(Anchor::Centre, 0, -90, 1040, 720);
    ui::StyleCutInFrame(frame);
    // Taps on the frame must fall through to the button behind it, or touching the picture would
    // not close the cut-in.
    frame.SetCatchesPointer(false);
    // image is a reference to the caller's pointer, so this line sets story.spriteCutImage or
    // story.itemImage.
    image = &frame.Add<engine::Image>(imageName);
    // Margins of 40 on each side leave the picture 960 by 640 of the 1040 by 720 frame; it is
    // fitted there without distortion.
    image->SetRect(Anchor::Fill, 40, 40, 40, 40);
    image->SetPreserveAspect(true);
    return panel;
}

void BuildCutIns(engine::Widget& root, StoryManager& story) {
    engine::Button& sprite = AddCutIn(root, "SpriteCut", "spriteCutImage", story.spriteCutImage);
    sprite.SetOnClick([&story] { story.ShowSpriteCut(false); });
    story.SpriteCut = &sprite;
    engine::Button& item = AddCutIn(root, "ItemCut", "itemImage", story.itemImage);
    item.SetOnClick([&story] { story.ShowSpriteCut(false); });
    story.ItemCut = &item;
}

void BuildMapControls(engine::Widget& root, StoryManager& story, SystemManager& system) {
    // Added before the button, so the dimming lies behind the button. It is one widget with two
    // holders: BuildGameScene also gives it to MapManager as mapBackBlack.
    auto& backdrop = root.Add<engine::Image>("mapBackBrack");
    backdrop.SetRect(Anchor::Fill, 0, 0, 0, 0);
    backdrop.SetColor({0.0f, 0.0f, 0.0f, 0.35f});
    backdrop.SetShown(false);
    story.mapBackBrack = &backdrop;

    auto& button = ui::AddButton(root, "mapButton", "マップ", Anchor::TopRight, -48, 156, 200, 96);
    button.SetShown(false);
    button.SetOnClick([&system] { system.ShowMapPanel(true); });
    // M is its key: the focus stays off the story screen, where Tab skips.
    button.SetFocusable(false);
    story.mapButton = &button;
    system.interfaceWidgets.push_back(&button);
}

// The badges go under the root, so AUTO and SKIP are not in a save's picture, yet they are listed
// as interface widgets along with the text box.
void BuildModeIcons(engine::Widget& root, SystemManager& system) {
    system.autoIcon = &ui::AddBadge(root, "autoIcon", "AUTO", 48.0f);
    system.skipIcon = &ui::AddBadge(root, "skipIcon", "SKIP", 48.0f);
    system.interfaceWidgets.push_back(system.autoIcon);
    system.interfaceWidgets.push_back(system.skipIcon);
}

// The mistakes of a script that could not be reloaded, over the top of the
// story: for the author, who saved it.
void BuildScriptDiagnostics(engine::Widget& root, ScriptReloader& reloader) {
    auto& panel = root.Add<engine::Panel>("scriptDiagnostics");
    panel.SetRect(Anchor::Top, 0, 150, 1700, 420);
    panel.SetColor({0.10f, 0.02f, 0.03f, 0.92f});
    panel.SetBorder({0.95f, 0.35f, 0.35f, 1.0f}, 3.0f);
    panel.SetCornerRadius(12.0f);
    // Lets the pointer through, so the story can still be tapped while mistakes are shown.
    panel.SetCatchesPointer(false);
    panel.SetShown(false);
    auto& text = panel.Add<engine::Label>("scriptDiagnosticsText");
    text.SetRect(Anchor::Fill, 30, 24, 30, 24);
    text.SetFontSize(28);
    reloader.diagnosticsPanel = &panel;
    reloader.diagnosticsText = &text;
}

// While the interface is hidden, a tap anywhere brings it back and does
// nothing else.
void BuildHiddenInterfaceCatcher(engine::Widget& root, SystemManager& system) {
    // Clear in colour but still a button over the full screen: it takes the tap before the tap
    // control can pass it to the story.
    auto& catcher = root.Add<engine::Button>("hiddenInterfaceCatcher");
    catcher.SetRect(Anchor::Fill, 0, 0, 0, 0);
    catcher.SetColor(engine::Color::Clear());
    catcher.SetShown(false);
    catcher.SetOnClick([&system] { system.HideInterface(false); });
    catcher.SetFocusable(false);  // any key brings the interface back
    system.hiddenInterfaceCatcher = &catcher;
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
    engine::Widget& root = scene.Root();
    // Made before the sound components, which are created with its sliders; AttachConfigPanel puts
    // it into the tree later, at its own place in the drawing order.
    ConfigPanelParts config = MakeConfigPanel();
    auto& se = scene.AddComponent<SEManager>(config.seSlider);
    auto& bgm = scene.AddComponent<BGMManager>(config.bgmSlider);
    auto& system = scene.AddComponent<SystemManager>();
    auto& map = scene.AddComponent<MapManager>();
    auto& story = scene.AddComponent<StoryManager>();
    auto& reloader = scene.AddComponent<ScriptReloader>();
    reloader.storyManager = &story;
    auto& shot = scene.AddComponent<ScreenShot>();
    auto& data = scene.AddComponent<DataManager>();
    // These components refer to one another in circles, so they are all created first and linked
    // afterwards.
    story.mapManager = &map;
    story.systemManager = &system;
    story.bgmManager = &bgm;
    story.seManager = &se;
    system.storyManager = &story;
    system.seManager = &se;
    system.mapManager = &map;
    map.storyManager = &story;
    map.systemManager = &system;
    map.seManager = &se;
    data.sc = &shot;
    data.seManager = &se;
    data.storyManager = &story;
    data.systemManager = &system;

    // What a save's picture shows: the stage, the text box and a cut-in, but
    // no panel, popup or menu.
    auto& stage = root.Add<engine::Widget>("captureStage");
    stage.SetRect(Anchor::Fill, 0, 0, 0, 0);
    shot.mainCamera = &stage;
    BuildStage(stage, story);
    BuildTextBox(stage, story, system);
    BuildCutIns(stage, story);
    BuildMapControls(root, story, system);
    BuildModeIcons(root, system);
    BuildChoicePanels(root, story);
    BuildMenu(root, system);
    BuildMapPanel(root, scene, map, system);
    // BuildMapControls has set this pointer by now; copied any earlier, it would still be unset.
    map.mapBackBlack = story.mapBackBrack;
    BuildBacklogPanel(root, story, system);
    AttachConfigPanel(root, std::move(config), system);
    BuildSlotPanels(root, data, system);
    BuildSystemPopup(root, system, scene.GetServices());
    BuildHiddenInterfaceCatcher(root, system);
    BuildScriptDiagnostics(root, reloader);
    BuildEffectOverlays(root, story);
    // MapManager and DataManager use the story's own fade image rather than one each, so these
    // copies must follow the builder that sets it. BuildBacklogPanel has set backLogButtonParent.
    map.fadeObj = story.FadeImage;
    data.fadeImage = story.FadeImage;
    data.backLogButtonParent = story.backLogButtonParent;

    story.items = scene.Sprites({"Images/CutSprites/memo", "Images/CutSprites/key",
                                 "Images/CutSprites/omamori", "Images/CutSprites/medicine"});
    story.stills = scene.Sprites(PicturePaths(kStillFolder, kStillNames));
    story.deadendImages = scene.Sprites(PicturePaths(kDeadEndFolder, kDeadEndNames));
    BuildChapterEnd(root, story);

    // Needs the reading widgets in place, so it runs after the builders above.
    const ReadingWidgets reading = CollectReadingWidgets(story, system, map);
    // reading is a local, so the lambda keeps a copy of it: a reference would dangle once this
    // function returns.
    system.showReadingLook = [reading](const ReadingLook& look) { ShowReadingLook(reading, look); };
    auto& fit = scene.AddComponent<ReadingFit>();
    fit.storyManager = &story;
    fit.systemManager = &system;
    fit.textBox = system.textBox;
    fit.talkText = story.talkText;
    fit.backLogTemplate = story.backLogTemplate;
    fit.backLogList = story.scrollRect;
}

}  // namespace yonkai

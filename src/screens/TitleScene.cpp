/*
 * Builds the title screen's widgets and wires them to the components that run it. BuildTitleScene
 * adds the components first, because the builders' click handlers keep references to them, then
 * adds the widgets from back to front. Each builder also stores the widgets it made in
 * TitleManager's pointers, through which the manager later shows, hides and moves them. Most
 * panels start hidden and wait for a press.
 */
#include "screens/TitleScene.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "save/DataManager.h"
#include "save/ScreenShot.h"
#include "screens/Blink.h"
#include "screens/ChapterNotice.h"
#include "screens/GalleryManager.h"
#include "screens/SlotScreens.h"
#include "screens/TitleCredits.h"
#include "screens/TitleGallery.h"
#include "screens/TitleManager.h"
#include "screens/UiStyle.h"
#include "system/SEManager.h"

namespace yonkai {

namespace {

using engine::Anchor;

constexpr float kMenuX = 140.0f;
constexpr float kMenuTop = 450.0f;
constexpr float kMenuWidth = 440.0f;
constexpr float kMenuHeight = 88.0f;
// Rows are 88 + 14 = 102 apart, so the six menu entries run from 450 down to 960 and the last one
// ends at 1048.
constexpr float kMenuGap = 14.0f;
constexpr engine::Color kSubtitle{0.86f, 0.78f, 0.60f, 1.0f};
constexpr const char* kName = "yonkai";
constexpr int kNameSize = 160;
constexpr const char* kSubtitleText = "四階の夜は、振り返ってはならない";
constexpr int kSubtitleSize = 42;
constexpr const char* kTapPromptText = "画面をタップしてください";

// Called before the other builders, so that everything else lies over the art.
void BuildArt(engine::Widget& root, engine::Scene& scene) {
    auto& art = root.Add<engine::Image>("titleArt");
    art.SetRect(Anchor::Fill, 0, 0, 0, 0);
    art.SetPicture(scene.Sprite(kTitleArt));

    auto& name = root.Add<engine::Label>("titleName");
    name.SetRect(Anchor::TopLeft, kMenuX, 150, 900, 190);
    name.SetFontSize(kNameSize);
    name.SetShadow(true);
    name.SetText(kName);
    auto& subtitle = root.Add<engine::Label>("titleSubtitle");
    subtitle.SetRect(Anchor::TopLeft, kMenuX + 8, 340, 900, 70);
    subtitle.SetFontSize(kSubtitleSize);
    subtitle.SetColor(kSubtitle);
    subtitle.SetShadow(true);
    subtitle.SetText(kSubtitleText);
}

void BuildTapPrompt(engine::Widget& root, TitleManager& title, Blink& blink) {
    auto& tap = root.Add<engine::Button>("tapButton");
    tap.SetRect(Anchor::Fill, 0, 0, 0, 0);
    // The button is invisible but covers the whole screen, so a tap anywhere reaches TapAction.
    tap.SetColor(engine::Color::Clear());
    tap.SetOnClick([&title] { title.TapAction(); });
    tap.SetFocusScope(true);  // Enter and Space tap it
    // As a child of the tap button, the prompt disappears with it once the menu opens. Only this
    // label is handed to Blink.
    auto& prompt = tap.Add<engine::Label>("tapPrompt");
    prompt.SetRect(Anchor::Bottom, 0, -120, 1000, 80);
    prompt.SetFontSize(ui::kBodyTextSize);
    prompt.SetShadow(true);
    prompt.SetAlignment(engine::HorizontalAlign::Centre, engine::VerticalAlign::Middle);
    prompt.SetText(kTapPromptText);
    title.tapButton = &tap;
    blink.fadeObj = &prompt;
}

engine::Button& AddMenuEntry(engine::Widget& root, const char* name, const char* caption, int row) {
    // Row 2, for instance, stands at 450 + 2 × 102 = 654. These are starting places: StackMenu
    // moves the shown entries up when one above them is hidden.
    const float y = kMenuTop + static_cast<float>(row) * (kMenuHeight + kMenuGap);
    auto& button =
        ui::AddButton(root, name, caption, Anchor::TopLeft, kMenuX, y, kMenuWidth, kMenuHeight);
    button.SetShown(false);
    return button;
}

void BuildMenu(engine::Widget& root, TitleManager& title) {
    auto& resume = AddMenuEntry(root, "continueButton", "つづきから", 0);
    resume.SetOnClick([&title] { title.ContinueGame(); });
    auto& newGame = AddMenuEntry(root, "newGameButton", "はじめから", 1);
    // The same call as the tap prompt's: the menu is open by now, so tapCount is 1 and TapAction
    // starts a new game.
    newGame.SetOnClick([&title] { title.TapAction(); });
    title.continueButton = &resume;
    auto& load = AddMenuEntry(root, "loadGameButton", "ロード", 2);
    load.SetOnClick([&title] { title.ShowLoadPanel(true); });
    auto& credit = AddMenuEntry(root, "creditButton", "クレジット", 3);
    credit.SetOnClick([&title] { title.ShowCredit(true); });
    auto& reset = AddMenuEntry(root, "resetButton", "データ消去", 4);
    reset.SetOnClick([&title] { title.ShowResetQuestion(true); });
    auto& quit = AddMenuEntry(root, "quitGameButton", "ゲーム終了", 5);
    quit.SetOnClick([&title] {
        // The quit question is built after the menu, so the handler looks the pointer up when
        // pressed instead of keeping a copy of it.
        if (title.quitQuestion != nullptr) {
            title.quitQuestion->SetShown(true);
        }
    });
    // The continue entry is left out here because this list is shown as a whole, while that entry
    // depends on a game being in progress. It does belong to menuColumn, where it takes its place
    // in the stack.
    title.menuButtton = {&newGame, &load, &credit, &reset, &quit};
    // The order must match the rows from the top: OnSceneStart takes the column's top from the
    // first entry and the step from the distance to the second.
    title.menuColumn = {&resume, &newGame, &load, &credit, &reset, &quit};

    // The side column starts at 140 + 440 + 40 = 620, level with the menu's first row.
    auto& second = ui::AddButton(root, "secondChapterButton", "第２章", Anchor::TopLeft,
                                 kMenuX + kMenuWidth + 40, kMenuTop, kMenuWidth, kMenuHeight);
    second.SetShown(false);
    second.SetOnClick([&title] { title.ShowSecondChapterNotice(true); });
    title.secondChapterButton = &second;
    // Built in the second row, at 552; when the second chapter's entry stays hidden, StackMenu
    // lifts this one to 450.
    auto& extras = ui::AddButton(root, "galleryButton", "ギャラリー", Anchor::TopLeft,
                                 kMenuX + kMenuWidth + 40, kMenuTop + kMenuHeight + kMenuGap,
                                 kMenuWidth, kMenuHeight);
    extras.SetShown(false);
    extras.SetOnClick([&title] {
        if (title.gallery != nullptr) {
            title.gallery->ShowGallery(true);
        }
    });
    title.galleryButton = &extras;
    title.sideColumn = {&second, &extras};

    // The hidden control of the debug panel, in the top-right corner.
    auto& debug = root.Add<engine::Button>("debugButton");
    debug.SetRect(Anchor::TopRight, 0, 0, 160, 160);
    debug.SetColor(engine::Color::Clear());
    debug.SetOnClick([&title] { title.DebugButton(); });
    // Keeps the keyboard focus from landing on a control the player cannot see.
    debug.SetFocusable(false);
}

// Returns the full-screen base, which is what gets shown and hidden, not the box. Callers reach
// the box as the base's first child, so nothing may be added to the base ahead of it.
engine::Panel& AddBoxPanel(engine::Widget& root, const char* name, const char* heading, float w,
                           float h) {
    engine::Panel& panel = ui::AddModalBase(root, name, 0.75f);
    auto& box = panel.Add<engine::Panel>(std::string(name) + "Box");
    box.SetRect(Anchor::Centre, 0, 0, w, h);
    ui::StyleTextBox(box);
    // Must follow StyleTextBox, which sets a fill of its own; this one is nearly opaque, so that
    // the title does not show through long text.
    box.SetColor({0.04f, 0.05f, 0.08f, 0.97f});
    ui::AddHeading(box, std::string(name) + "Heading", heading, 60, 30);
    return panel;
}

void BuildCredits(engine::Widget& root, TitleManager& title) {
    engine::Panel& panel = AddBoxPanel(root, "aboutApp", "クレジット", 1500, 860);
    engine::Widget& box = *panel.Children().front();
    auto& text = box.Add<engine::Label>("creditText");
    // The margins keep the text clear of the heading, which ends at 30 + 80 = 110, and of the
    // close button, whose top is 36 + 96 = 132 from the bottom.
    text.SetRect(Anchor::Fill, 60, 120, 60, 150);
    text.SetFontSize(32);
    text.SetText(kCredits);
    ui::AddButton(box, "creditCloseButton", "閉じる", Anchor::Bottom, 0, -36, 360, 96)
        .SetOnClick([&title] { title.ShowCredit(false); });
    title.aboutApp = &panel;
}

void BuildDebugPanel(engine::Widget& root, TitleManager& title) {
    engine::Panel& panel = AddBoxPanel(root, "debugButtons", "デバッグ", 1100, 620);
    // The box that AddBoxPanel put first under the base.
    engine::Widget& box = *panel.Children().front();
    auto& target = box.Add<engine::Label>("debugTarget");
    target.SetRect(Anchor::Top, 0, 130, 900, 80);
    ui::StyleBodyText(target);
    target.SetAlignment(engine::HorizontalAlign::Centre, engine::VerticalAlign::Middle);
    title.debugTarget = &target;
    // One row for each step button: its name, caption and place, then the chapter, section and
    // line steps it passes on. Columns 220 apart leave 20 between buttons 200 wide.
    const struct {
        const char* name;
        const char* caption;
        float x;
        float y;
        int chapterStep;
        int sectionStep;
        int lineStep;
    } steps[] = {{"debugChapterDown", "章 −", -330, 240, -1, 0, 0},
                 {"debugChapterUp", "章 ＋", -110, 240, 1, 0, 0},
                 {"debugSectionDown", "セクション −", 110, 240, 0, -1, 0},
                 {"debugSectionUp", "セクション ＋", 330, 240, 0, 1, 0},
                 {"debugLineDown10", "行 −10", -330, 350, 0, 0, -10},
                 {"debugLineDown", "行 −1", -110, 350, 0, 0, -1},
                 {"debugLineUp", "行 ＋1", 110, 350, 0, 0, 1},
                 {"debugLineUp10", "行 ＋10", 330, 350, 0, 0, 10}};
    for (const auto& step : steps) {
        ui::AddButton(box, step.name, step.caption, Anchor::Top, step.x, step.y, 200, 90)
            .SetOnClick([&title, c = step.chapterStep, s = step.sectionStep, l = step.lineStep] {
                title.MoveDebugTarget(c, s, l);
            });
    }
    ui::AddButton(box, "debugStartButton", "ここから始める", Anchor::Bottom, -200, -40, 360, 96)
        .SetOnClick([&title] { title.StartAtDebugTarget(); });
    // Hides the panel directly, without the cancel sound; the chosen chapter, section and line
    // stay for the next opening.
    ui::AddButton(box, "debugCloseButton", "閉じる", Anchor::Bottom, 200, -40, 360, 96)
        .SetOnClick([&panel] { panel.SetShown(false); });
    title.debugButtons = &panel;
}

void BuildSecondChapterNotice(engine::Widget& root, TitleManager& title) {
    // The notice is itself a full-screen button, so a tap anywhere closes it, and as a focus scope
    // it takes the keys while it is shown.
    auto& notice = root.Add<engine::Button>("secondChapterNotice");
    notice.SetRect(Anchor::Fill, 0, 0, 0, 0);
    notice.SetColor({0.0f, 0.0f, 0.0f, 0.8f});
    notice.SetShown(false);
    notice.SetOnClick([&title] { title.ShowSecondChapterNotice(false); });
    notice.SetFocusScope(true);
    auto& text = notice.Add<engine::Label>("secondChapterNoticeText");
    text.SetRect(Anchor::Centre, 0, 0, 1400, 200);
    ui::StyleBodyText(text);
    text.SetAlignment(engine::HorizontalAlign::Centre, engine::VerticalAlign::Middle);
    text.SetText(kChapterToComeNotice);
    title.secondChapterNotice = &notice;
}

// In front of everything: the fade into the game, which takes every tap.
// The player hears from the title when the store could not be used as it
// should: the log says why, the window says what it means for their saves.
void BuildStoreNotice(engine::Widget& root, const engine::PreferencesStore& prefs) {
    auto& notice = root.Add<engine::Label>("storeNotice");
    notice.SetRect(Anchor::TopRight, -40, 30, 1100, 60);
    notice.SetFontSize(30);
    notice.SetColor(kSubtitle);
    notice.SetShadow(true);
    notice.SetAlignment(engine::HorizontalAlign::Right, engine::VerticalAlign::Middle);
    // Read once, while the scene is being built; with nothing to report the label stays hidden.
    notice.SetText(prefs.Notice());
    notice.SetShown(!prefs.Notice().empty());
}

// The panel starts clear and hidden. StartGame shows it at once, so taps are caught from the first
// frame of the fade, and then darkens only the image inside it.
void BuildTitleFade(engine::Widget& root, TitleManager& title) {
    auto& panel = root.Add<engine::Panel>("TapDisablePanel");
    panel.SetRect(Anchor::Fill, 0, 0, 0, 0);
    panel.SetColor(engine::Color::Clear());
    panel.SetShown(false);
    auto& image = panel.Add<engine::Image>("TapDisableImage");
    image.SetRect(Anchor::Fill, 0, 0, 0, 0);
    image.SetColor(engine::Color::Clear());
    title.TapDisablePanel = &panel;
    title.image = &image;

    // Added after the fade panel, and to the root instead of the panel, so that the words stand
    // over the finished fade.
    auto& loading = root.Add<engine::Label>("loadImg");
    loading.SetRect(Anchor::BottomRight, -60, -40, 420, 70);
    loading.SetFontSize(34);
    loading.SetAlignment(engine::HorizontalAlign::Right, engine::VerticalAlign::Middle);
    loading.SetText("Now Loading…");
    loading.SetShown(false);
    title.loadImg = &loading;
}

}  // namespace

// Puts the whole screen together. The order of the builder calls is the order of the layers, so a
// new panel belongs before BuildTitleFade, which has to stay last to cover the rest.
void BuildTitleScene(engine::Scene& scene) {
    engine::Widget& root = scene.Root();
    auto& se = scene.AddComponent<SEManager>();
    auto& shot = scene.AddComponent<ScreenShot>();
    auto& data = scene.AddComponent<DataManager>();
    auto& title = scene.AddComponent<TitleManager>();
    auto& blink = scene.AddComponent<Blink>();
    auto& gallery = scene.AddComponent<GalleryManager>();
    gallery.seManager = &se;
    title.gallery = &gallery;
    data.isTitleScene = true;
    data.sc = &shot;
    data.seManager = &se;
    // Lets DataManager start the game without knowing TitleManager: the call leads to LoadData and
    // from there into the same fade as a new game.
    data.titleLoadData = [&title] { title.LoadData(); };
    title.dataManager = &data;
    title.seManager = &se;

    BuildArt(root, scene);
    BuildTapPrompt(root, title, blink);
    BuildMenu(root, title);
    // Both closing handlers go through TitleManager, so the buttons give the same cancel sound as
    // Escape.
    const SlotScreen load = BuildLoadScreen(
        root, data, [&title] { title.ShowLoadPanel(false); },
        [&title] { title.ShowLoadPopup(false); });
    title.loadPanel = load.panel;
    title.loadPopup = load.popup;
    BuildCredits(root, title);
    BuildGallery(root, gallery);
    // AddQuestion's yes button does not close the question by itself; ResetData hides it once the
    // data is gone.
    title.resetQuestion = &ui::AddQuestion(
        root, "resetQuestion", "すべてのセーブデータと設定が消えます。\n本当に消去しますか？",
        [&title] { title.ResetData(); }, [&title] { title.ShowResetQuestion(false); });
    // The empty last argument makes AddQuestion supply a no button that simply hides the question.
    title.quitQuestion =
        &ui::AddQuestion(root, "quitQuestion", "ゲームを終了しますか？",
                         [&services = scene.GetServices()] { services.scenes.Quit(); }, {});
    BuildSecondChapterNotice(root, title);
    BuildDebugPanel(root, title);
    BuildStoreNotice(root, scene.GetServices().prefs);
    BuildTitleFade(root, title);
}

// Uses the same constants as BuildArt and BuildTapPrompt, so the listed words and sizes follow any
// change to the screen. Text added to the first frame has to be listed here too.
engine::FirstLook TitleFirstLook() {
    return {.pictures = {kTitleArt},
            .texts = {{kNameSize, kName},
                      {kSubtitleSize, kSubtitleText},
                      {ui::kBodyTextSize, kTapPromptText}}};
}

}  // namespace yonkai

#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"
#include "system/SoundEffect.h"

namespace engine {
class Image;
class Label;
class Widget;
}  // namespace engine

namespace yonkai {

class DataManager;
class GalleryManager;
class SEManager;

// The title screen: a first tap opens the menu (new game, continue, load,
// credits, the data reset, and the second chapter's notice once it has been
// reached, and the extras once a still or a dead end has been seen); a new game, a continue and a
// load end in the title fade into the Game scene. A hidden control, pressed often enough, opens a
// panel from which an author starts at any chapter and section.
class TitleManager final : public engine::Component {
public:
    engine::Widget* tapButton = nullptr;
    std::vector<engine::Widget*> menuButtton;
    engine::Widget* secondChapterButton = nullptr;
    int tapCount = 0;
    engine::Widget* TapDisablePanel = nullptr;
    engine::Image* image = nullptr;
    engine::Color color = engine::Color::Black();
    engine::Widget* loadImg = nullptr;
    engine::Widget* loadPanel = nullptr;
    engine::Widget* loadPopup = nullptr;
    engine::Widget* aboutApp = nullptr;
    engine::Widget* debugButtons = nullptr;
    int count = 0;
    DataManager* dataManager = nullptr;
    SEManager* seManager = nullptr;

    // Beyond the menu the title needs: the continue entry (shown while a
    // game is in progress), the question before the data reset, the second
    // chapter's notice, and the debug panel's chapter and section.
    engine::Widget* continueButton = nullptr;
    // The menu's entries from the top, continue among them; the shown ones
    // are stacked without gaps from where the first one stands.
    std::vector<engine::Widget*> menuColumn;
    // Beside the menu, stacked the same way: the second chapter's entry and
    // the extras' entry, each shown only when it has something to open.
    engine::Widget* galleryButton = nullptr;
    std::vector<engine::Widget*> sideColumn;
    GalleryManager* gallery = nullptr;
    engine::Widget* resetQuestion = nullptr;
    engine::Widget* quitQuestion = nullptr;
    engine::Widget* secondChapterNotice = nullptr;
    engine::Label* debugTarget = nullptr;
    int debugChapter = 0;
    int debugSection = 0;
    int debugLine = 1;  // counted from 1, as the scripts count lines

    void OnSceneStart() override;
    void Tick(float deltaSeconds) override;

    void TapAction();
    engine::FrameTask StartGame();
    void LoadData();
    void ContinueGame();
    void ShowLoadPanel(bool show);
    void ShowLoadPopup(bool show);
    void ShowCredit(bool show);
    void ShowResetQuestion(bool show);
    void ResetData();
    void ShowSecondChapterNotice(bool show);
    void DebugButton();
    void MoveDebugTarget(int chapterStep, int sectionStep, int lineStep = 0);
    void StartAtDebugTarget();

private:
    void Play(SoundEffect se);
    void ShowDebugTarget();
    void StackMenu();
    bool fading = false;
    engine::Vec2 menuTop;
    engine::Vec2 sideTop;
    float menuStep = 0.0f;
};

}  // namespace yonkai

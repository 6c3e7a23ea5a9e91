#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"
#include "platform/resources/SpriteCache.h"
#include "story/CSVReader.h"
#include "story/Define.h"
#include "story/StoryData.h"
#include "story/StoryEnums.h"
#include "story/StoryStage.h"

namespace engine {
class Button;
class GroupFader;
class ScrollView;
class Image;
class Label;
class Panel;
class StageSprite;
class Texture;
class Widget;
}  // namespace engine

namespace yonkai {

class BGMManager;
class MapManager;
class SEManager;
class SystemManager;

// The story player of the Game scene: holds the loaded section and the
// current line, types the line's text, routes its action and draws the
// stage. Its work is split by concern over StoryManager*.cpp files: the core
// (scene start, tick, taps), typing, action dispatch, the stage, choices,
// flags and jumps, screen effects, transitions and the backlog.
class StoryManager final : public engine::Component, public StoryStage {
public:
    using StoryData = yonkai::StoryData;
    using State = StoryState;
    using BlackWhite = yonkai::BlackWhite;
    using ChoiceType = yonkai::ChoiceType;

    // Progress and current line.
    State state = State::Idle;
    StoryData nowTalkData;
    int nowChapterNum = 0;
    int nowSectionNum = 0;
    int nowTalkNum = 0;
    Define::Place nowPlace = Define::Place::Room_A;
    std::vector<StoryData> storyDataList;

    // Typing, taps, auto and skip.
    std::u16string text;
    int count = 0;
    float delay = 0.05f;
    float rapidSpeed = 1.0f;
    bool interruption = false;
    bool canTap = false;
    bool isPlaying = false;
    bool actionChecked = false;
    bool autoWait = false;
    float delta = 0.0f;
    // The line being shown had been read before, in this game or another.
    bool nowLineReadBefore = false;

    // Text box.
    engine::Label* talkText = nullptr;
    engine::Label* actorNameLabel = nullptr;
    engine::Widget* nameBox = nullptr;

    // Stage.
    std::array<engine::StageSprite*, 3> renderer{};
    engine::StageSprite* bgRenderer = nullptr;
    engine::SpriteList bgSprite;
    engine::Widget* SpriteCut = nullptr;
    engine::Image* spriteCutImage = nullptr;
    engine::Widget* ItemCut = nullptr;
    engine::Image* itemImage = nullptr;
    engine::SpriteList items;
    std::shared_ptr<const engine::Texture> nowSprite;
    engine::Image* stillImage = nullptr;
    engine::SpriteList stills;

    // The map button and the backdrop of a map line.
    engine::Widget* mapButton = nullptr;
    engine::Widget* mapBackBrack = nullptr;

    // Choices (StoryManagerChoices.cpp).
    engine::Widget* ChoicePanel = nullptr;
    std::array<engine::Button*, 3> ChoiceButton{};
    std::array<engine::Label*, 3> ChoiceText{};
    engine::Widget* Choice4Panel = nullptr;
    std::array<engine::Button*, 4> Choice4Button{};
    std::array<engine::Label*, 4> Choice4Text{};
    std::array<bool, 4> allChoiceFlag4{};
    bool waitTimeChoice = false;

    // Section and chapter transitions (StoryManagerTransitions.cpp).
    engine::Image* nextChapterObj = nullptr;
    engine::Label* nextText = nullptr;
    std::vector<std::u16string> nextStr{u"序章 END...", u"第一章-Quorlith-\u3000END..."};

    // Backlog (StoryManagerBacklog.cpp).
    engine::Widget* backLogTemplate = nullptr;
    engine::Widget* backLogButtonParent = nullptr;
    engine::ScrollView* scrollRect = nullptr;
    engine::Widget* jumpCheckPopup = nullptr;
    engine::Button* yesButton = nullptr;
    engine::Widget* leftObjCash = nullptr;
    // The text colour of an entry whose line had been read before it was
    // shown this time; other entries keep the template's colour.
    engine::Color readEntryColor{0.58f, 0.70f, 0.86f, 1.0f};

    // Screen effects (StoryManagerEffects.cpp).
    engine::Widget* FadeObject = nullptr;
    engine::Image* FadeImage = nullptr;
    engine::Color fadeColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Image* blackOutObj = nullptr;
    engine::GroupFader* telopCG = nullptr;
    engine::Label* telopText = nullptr;
    engine::Image* deadImage = nullptr;
    engine::SpriteList deadendImages;

    // Collaborators.
    SystemManager* systemManager = nullptr;
    MapManager* mapManager = nullptr;
    BGMManager* bgmManager = nullptr;
    SEManager* seManager = nullptr;
    CSVReader csvReader;

    void OnSceneStart() override;
    void Tick(float deltaSeconds) override;
    // The auto and skip timers of the tick.
    double SecondsUntilDue() const override;
    void OnSceneEnd() override;

    // Core.
    void InitGame();
    void LoadStory();
    void TapAction();
    void SetTalkData();
    // Copies the position into the keys of save slot `saveNumber`.
    void SaveData(int saveNumber);
    // Takes a new script of the section being played (an author saved it)
    // and shows the current line again from it.
    void ShowLinesAgain(std::vector<StoryData> lines);

    // Typing.
    engine::FrameTask PlayText();
    std::u16string TranslateText(std::u16string_view str);

    // Dispatch.
    void ActionCheck();
    void ActionCheck_1();
    void ActionCheck_2();
    void ActionCheck_3();

    // Stage.
    void SetCharacterImage();
    void SetBackGround();
    void ShowSpriteCut(bool show);
    void ShowStill(bool show);
    void CheckSE();
    void CheckBGM();

    // Choices.
    void ShowChoice(int num, ChoiceType type);
    void Choice(int jumpNum);
    engine::FrameTask TimeChoice2(engine::Button* b0, engine::Button* b1);

    // Flags, jumps and exploration checks (StoryManagerFlags.cpp).
    void GetFlag();
    bool FlagJump();
    engine::FrameTask Jump();
    engine::FrameTask FlagCheck();
    engine::FrameTask UnexploredCheck();

    // Section and chapter transitions.
    engine::FrameTask NextChapter();
    engine::FrameTask ChangeSection();
    engine::FrameTask MovePlace();
    void ChangeSectionByMap(int secNum, int tNum);
    // Prepares the map of the current line.
    void SetMapData();
    void ReloadScene();
    // Ends everything the line being played still has running (its typing,
    // timers, jumps, checks and effects) and what those leave on screen, so
    // that nothing moves the story on from a line it no longer shows: a
    // load, a jump back from the backlog, a section change and a move on
    // the map each start from here.
    void EndLineTasks();
    engine::FrameTask Reload();
    engine::FrameTask ReloadState(int jumpNum);
    engine::FrameTask HideFadeObject();

    // Backlog.
    void MakeBackLog();
    void DisableAllLog();
    void RemoveAllLog();
    void RemoveUnnecessaryLog(int num);

    // Screen effects.
    engine::FrameTask Fade();
    engine::FrameTask Telop();
    engine::FrameTask Rug();
    engine::FrameTask CharaFadeOut(Define::Pos pos);
    engine::FrameTask CharaFadeIn(Define::Pos pos);
    engine::FrameTask BlackWhiteOut(BlackWhite bw);
    engine::FrameTask BlackWhiteIn(BlackWhite bw);
    engine::FrameTask DeadEnd();

    // What loading a section resets (StoryStage).
    void ClearStage() override;
    void ShowBackgroundAtOnce(Define::Place place) override;

private:
    // The typing waits this long per step.
    double StepSeconds() const;
    // Whether a line number (from 1) names a line of this section; if not,
    // one error line says where the script points nowhere.
    bool IsLineOfSection(int lineNumber, const char* what);

    bool reportedEnd = false;  // the end of the section was reported once
    engine::TaskScheduler::TaskId typingTask = engine::TaskScheduler::kNoTask;
    // The timer of the timed choice last shown; showing a timed choice again
    // stops the earlier one, which would otherwise end this one early.
    engine::TaskScheduler::TaskId timeChoiceTask = engine::TaskScheduler::kNoTask;
    // Starts a task that EndLineTasks ends.
    engine::TaskScheduler::TaskId StartLineTask(engine::FrameTask task);
    // The tasks started for the lines of this section since it was entered
    // (finished ones included, which stopping ignores).
    std::vector<engine::TaskScheduler::TaskId> lineTasks;
};

}  // namespace yonkai

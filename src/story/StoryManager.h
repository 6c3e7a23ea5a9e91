#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/resources/SpriteCache.h"
#include "story/CSVReader.h"
#include "story/Define.h"
#include "story/StoryData.h"
#include "story/StoryEnums.h"
#include "story/StoryStage.h"

namespace engine {
class Button;
class Image;
class Label;
class Panel;
class StageSprite;
class Texture;
class Widget;
}  // namespace engine

namespace yonkai {

class BGMManager;
class SEManager;
class SystemManager;

// The story player of the Game scene: holds the loaded section and the
// current line, types the line's text, routes its action and draws the
// stage. Its work is split by concern over StoryManager*.cpp files: the core
// (scene start, tick, taps), typing, action dispatch and the stage.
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

    // Collaborators.
    SystemManager* systemManager = nullptr;
    BGMManager* bgmManager = nullptr;
    SEManager* seManager = nullptr;
    CSVReader csvReader;

    void OnSceneStart() override;
    void Tick(float deltaSeconds) override;

    // Core.
    void InitGame();
    void LoadStory();
    void TapAction();
    void SetTalkData();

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

    // What loading a section resets (StoryStage).
    void ClearStage() override;
    void ShowBackgroundAtOnce(Define::Place place) override;

private:
    // The typing waits this long per step.
    double StepSeconds() const;
    // Taps, the auto and the skip timers go on after an action whose handler
    // the story player does not run.
    void ReleaseTaps(const char* debugLine);

    bool reportedEnd = false;  // the end of the section was reported once
    engine::TaskScheduler::TaskId typingTask = engine::TaskScheduler::kNoTask;
};

}  // namespace yonkai

/*
 * Plays short scripts in the Game scene and checks what the stage shows: portraits, background,
 * stills and cut-ins. Each test writes its rows and names the pictures that are to exist, then
 * compares a widget's picture with the one the scene holds. The first line is already on stage
 * once a StoryScene has been built, and Advance or a press on a cut-in brings on the next. A
 * picture that failed to load could equal another missing one, which is why several comparisons
 * are followed by a check against null.
 */
#include <gtest/gtest.h>

#include "platform/widgets/Image.h"
#include "platform/widgets/StageSprite.h"
#include "story/ScriptText.h"
#include "story/StoryScene.h"

namespace {

using story_testing::Script;
using story_testing::ScriptRow;
using story_testing::StoryScene;
using Col = yonkai::Define::CSVdata;

// The tints for the speaker, a listener and a shadow. Their values are exact in binary floating
// point, so the colours can be compared with ==.
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};

// All cases are rows of one script, played in a single scene, so the index of a case is also the
// position of its line and each case starts from the stage the one before it left. The last case
// shows that a shadow is black even though it is not speaking, where another listener would be
// grey.
TEST(StoryStage, PortraitsFollowTheLineWithTheirNamesMirroringAndTints) {
    struct Case {
        const char* what;
        std::string row;
        // Per position: the resource shown (empty: hidden), mirrored, tint.
        std::array<const char*, 3> picture;
        // Both this and tint need an entry for a hidden position too, but it is not checked there.
        std::array<bool, 3> mirrored;
        std::array<engine::Color, 3> tint;
    };
    const std::vector<Case> cases = {
        {"the speaker is white, listeners grey, reverse poses mirror",
         ScriptRow({{Col::TalkNum, "1"},
                    {Col::ActorName, "Tirel"},
                    {Col::LeftChara, "Tirel"},
                    {Col::LeftPose, "Unique_Reverse"},
                    {Col::LeftFace, "恐"},
                    {Col::RightChara, "Quenna"},
                    {Col::RightPose, "Default"},
                    {Col::RightFace, "哀"},
                    {Col::TalkText, "a"}}),
         {"Images/Character/Tirel_Unique_Fear", "", "Images/Character/Quenna_Default_Sad"},
         {true, false, false},
         {kWhite, kWhite, kGrey}},
        {"a disguised speaker lights the one it turns out to be",
         ScriptRow({{Col::TalkNum, "2"},
                    {Col::ActorName, "Dorvik？"},
                    {Col::LeftChara, "Halvek"},
                    {Col::CenterChara, "Dorvik"},
                    {Col::RightChara, "Bastel"},
                    {Col::TalkText, "b"}}),
         {"Images/Character/Halvek_Default_Normal", "Images/Character/Dorvik_Default_Normal", ""},
         {false, false, false},
         {kWhite, kGrey, kWhite}},
        {"？？？ lights Gorim and Maelo？ lights Maelo",
         ScriptRow({{Col::TalkNum, "3"},
                    {Col::ActorName, "？？？"},
                    {Col::LeftChara, "Gorim"},
                    {Col::CenterChara, "Maelo"},
                    {Col::CenterPose, "Default_Reverse"},
                    {Col::TalkText, "c"}}),
         {"Images/Character/Gorim_Default_Normal", "Images/Character/Maelo_Default_Normal", ""},
         {false, true, false},
         {kWhite, kGrey, kWhite}},
        {"Ombrine's shadow is her own picture in black",
         ScriptRow({{Col::TalkNum, "4"},
                    {Col::ActorName, "Tirel"},
                    {Col::RightChara, "Ombrine影"},
                    {Col::RightFace, "哀"},
                    {Col::TalkText, "d"}}),
         {"", "", "Images/Character/Ombrine_Default_Sad"},
         {false, false, false},
         {kWhite, kWhite, kBlack}},
    };
    // The reader drops the first row, so a header has to come before the cases or the first of
    // them would be lost.
    std::string script = "TalkNum\n";
    for (const Case& c : cases) {
        script += c.row + "\n";
    }
    StoryScene scene(
        {script,
         {"Images/Character/Tirel_Unique_Fear", "Images/Character/Quenna_Default_Sad",
          "Images/Character/Halvek_Default_Normal", "Images/Character/Dorvik_Default_Normal",
          "Images/Character/Gorim_Default_Normal", "Images/Character/Maelo_Default_Normal",
          "Images/Character/Ombrine_Default_Sad"}});
    for (std::size_t line = 0; line < cases.size(); ++line) {
        // The first line is on stage from the start; advancing before it would put every case one
        // line off.
        if (line > 0) {
            scene.Advance();
        }
        const Case& c = cases[line];
        for (std::size_t pos = 0; pos < 3; ++pos) {
            const engine::StageSprite& portrait = *scene.Story().renderer[pos];
            // An empty name stands for a hidden portrait.
            const bool shown = c.picture[pos][0] != '\0';
            ASSERT_EQ(portrait.IsShown(), shown) << c.what << ", position " << pos;
            if (!shown) {
                continue;
            }
            EXPECT_EQ(portrait.Picture(), scene.Sprite(c.picture[pos]))
                << c.what << ", position " << pos;
            // Without this, a missing picture would pass the check above, null being equal to
            // null.
            EXPECT_NE(portrait.Picture(), nullptr);
            // Mirroring is a negative horizontal scale; the size of the scale does not matter
            // here.
            EXPECT_EQ(portrait.LocalScale().x < 0, c.mirrored[pos])
                << c.what << ", position " << pos;
            EXPECT_EQ(portrait.GetColor(), c.tint[pos]) << c.what << ", position " << pos;
        }
    }
}

TEST(StoryStage, TheBackgroundChangesOnlyWithThePlace) {
    StoryScene scene(
        {Script(
             {ScriptRow({{Col::TalkNum, "1"}, {Col::TalkText, "a"}, {Col::Place, "廊下-夜"}}),
              ScriptRow({{Col::TalkNum, "2"}, {Col::TalkText, "b"}, {Col::Place, "廊下-夜"}}),
              ScriptRow({{Col::TalkNum, "3"}, {Col::TalkText, "c"}, {Col::Place, "図書室-夜"}})}),
         {"Images/BackGround/Corridor_N", "Images/BackGround/Library_N",
          "Images/BackGround/Room_A"}});
    auto& background = *scene.Story().bgRenderer;
    EXPECT_EQ(background.Picture(), scene.Sprite("Images/BackGround/Corridor_N"));
    background.SetPicture(nullptr);  // a mark: the next line must leave it alone
    scene.Advance();
    // Still null, so the second line did not set the corridor again.
    EXPECT_EQ(background.Picture(), nullptr);
    scene.Advance();
    EXPECT_EQ(background.Picture(), scene.Sprite("Images/BackGround/Library_N"));
    EXPECT_EQ(scene.Story().nowPlace, yonkai::Define::Place::Library_N);
}

// The number is one more than the index, so "still03" gives 3 - 1 = 2. When a name holds two
// numbers the lower one wins, wherever it stands: "x04y02" gives 1, for 02, although 04 comes
// first. A name without a number falls back to the first still.
TEST(StoryStage, AStillIsChosenByTheFirstNumberItsNameHolds) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"still03", 2}, {"0102", 0}, {"Still05", 4}, {"none", 0}, {"x04y02", 1}};
    for (const auto& [cutin, index] : cases) {
        // The still is on the first line, so each case needs a scene of its own.
        StoryScene scene(
            {Script({ScriptRow(
                 {{Col::TalkNum, "1"}, {Col::Action, "スチル表示"}, {Col::Cutin, cutin}})}),
             {"Images/Still/Still01", "Images/Still/Still02", "Images/Still/Still03",
              "Images/Still/Still04", "Images/Still/Still05"}});
        EXPECT_EQ(scene.Story().stillImage->Picture(), scene.Story().stills[index]) << cutin;
        EXPECT_NE(scene.Story().stillImage->Picture(), nullptr) << cutin;
    }
}

// The first line opens a cut-in with an item, shown in ItemCut, and the second one without, shown
// in SpriteCut. Pressing ItemCut must close it and go on to the second line even though the long
// text has not been typed out.
TEST(StoryStage, TheMemoItemShowsTheFirstItemAndClosingACutInMovesOn) {
    StoryScene scene({Script({ScriptRow({{Col::TalkNum, "1"},
                                         {Col::Action, "画像カットイン"},
                                         {Col::Cutin, "memo"},
                                         {Col::Item, "メモ"},
                                         {Col::TalkText, "まだ打っている長い文"}}),
                              ScriptRow({{Col::TalkNum, "2"},
                                         {Col::Action, "画像カットイン"},
                                         {Col::Cutin, "photo"},
                                         {Col::TalkText, "写真"}}),
                              ScriptRow({{Col::TalkNum, "3"}, {Col::TalkText, "次"}})}),
                      {"Images/CutSprites/memo", "Images/CutSprites/photo"}});
    EXPECT_TRUE(scene.Find("ItemCut")->IsShown());
    EXPECT_EQ(scene.Story().itemImage->Picture(), scene.Story().items.front());
    EXPECT_NE(scene.Story().itemImage->Picture(), nullptr);

    scene.RunFrames(1);
    scene.Harness().Press("ItemCut");  // while the text is still typing
    scene.RunFrames(1);
    // Position 1 is the second row, TalkNum 2. The third row is there so that moving on twice
    // would be noticed.
    EXPECT_EQ(scene.Story().nowTalkNum, 1);
    EXPECT_FALSE(scene.Find("ItemCut")->IsShown());
    EXPECT_TRUE(scene.Find("SpriteCut")->IsShown());
    EXPECT_EQ(scene.Story().spriteCutImage->Picture(), scene.Sprite("Images/CutSprites/photo"));
}

}  // namespace

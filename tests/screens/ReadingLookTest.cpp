/*
 * Checks how the text size and the high contrast setting change what the player reads, by
 * measuring laid-out text and by reading pixels of a captured canvas. Names, captions and lines
 * come from the shipped chapter scripts; the line that needs the most room is played in a scene,
 * and all names and captions are put into the live widgets at every size. Other tests follow a
 * choice from the open panel into the store and a new scene, or start from bad values and an
 * overlong line. The contrast tests share a fixture with a white background, so a box that lets it
 * through reads as brighter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "map/MapScene.h"
#include "map/RoomText.h"
#include "platform/capture/CanvasCapture.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/text/Utf.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Slider.h"
#include "screens/TextSizes.h"
#include "story/CSVReader.h"
#include "story/ScriptText.h"
#include "story/StoryScript.h"
#include "story/TextMarkup.h"

namespace {

using Col = yonkai::Define::CSVdata;
using map_testing::MapScene;
using story_testing::Script;
using story_testing::ScriptRow;
using story_testing::Spoken;

// Valid steps are 0 to kSteps - 1. The last one is the largest size, and kSteps itself serves
// below as a step that does not exist.
constexpr int kSteps = yonkai::ReadingLook::kTextSizeSteps;

// What the shipped scripts give each box to hold: every speaker's name,
// every choice caption, and the line that takes the most lines at the
// largest text size (the longer text where two take as many).
struct ShippedTexts {
    // Sets, because names and captions can come back in many lines and each is laid out again at
    // every size.
    std::set<std::u16string> names;
    std::set<std::u16string> captions;
    // Kept as the script has them, before TranslateText, because the longest one goes back into a
    // script. The captions above are stored translated, ready for a label.
    std::vector<std::u16string> lines;
};

ShippedTexts ReadShippedTexts() {
    ShippedTexts shipped;
    const yonkai::CSVReader reader;
    engine::Log log;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(YONKAI_GAME_ASSETS) / "CSVdata")) {
        const std::string file = entry.path().filename().string();
        if (!file.starts_with("Chapter")) {
            continue;
        }
        // Read as bytes, so that the text reaches the script reader unchanged.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        for (const yonkai::StoryData& line :
             yonkai::ReadStoryLines(engine::ToUtf16(text.str()), reader, file, log)) {
            if (!line.actorName.empty()) {
                shipped.names.insert(line.actorName);
            }
            // A line may have fewer than four options; the empty captions are left out.
            for (const std::u16string* caption :
                 {&line.choiceA, &line.choiceB, &line.choiceC, &line.choiceD}) {
                if (!caption->empty()) {
                    shipped.captions.insert(yonkai::TranslateText(*caption));
                }
            }
            if (!line.talkText.empty()) {
                shipped.lines.push_back(line.talkText);
            }
        }
    }
    return shipped;
}

engine::Rect RectOf(const engine::Widget& widget) {
    return widget.CanvasRect();
}

// Half a unit of slack on each side absorbs rounding in the float positions, so a widget that
// shares an edge with its box still counts as inside.
bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack &&
           inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// The label's text as the game lays it out stays inside the label, the label
// inside `box` and the box on the screen; `maxLines` 0 allows any number.
testing::AssertionResult Inside(const engine::Label& label, const engine::Widget& box,
                                std::size_t maxLines = 0) {
    // Text that was not laid out would fit into anything, so it counts as a failure and not as a
    // pass.
    const engine::TextLayout* layout = label.Layout();
    if (layout == nullptr || layout->lines.empty()) {
        return testing::AssertionFailure() << "nothing laid out for " << label.Text();
    }
    const engine::Rect area = RectOf(label);
    // The text's height is worked out from its lines, not taken from the label: three lines of
    // height 40 need 120.
    const float height = layout->lineHeight * static_cast<float>(layout->lines.size());
    float widest = 0.0f;
    for (const engine::TextLine& line : layout->lines) {
        widest = std::max(widest, line.width);
    }
    const engine::Rect screen{0.0f, 0.0f, engine::kCanvasWidth, engine::kCanvasHeight};
    // The box is compared with the screen too, since a box that grows with its text could hold all
    // of it and still run off the canvas.
    if (height > area.h + 0.5f || widest > area.w + 0.5f ||
        (maxLines != 0 && layout->lines.size() > maxLines) || !Contains(RectOf(box), area) ||
        !Contains(screen, RectOf(box))) {
        return testing::AssertionFailure()
               << label.Name() << " at size " << label.FontSize() << ": \"" << label.Text()
               << "\" takes " << layout->lines.size() << " lines, " << widest << "x" << height
               << " in " << area.w << "x" << area.h;
    }
    return testing::AssertionSuccess();
}

// Goes through the panel and its button as a player would. Closing the panel stores the choice and
// takes the panel out of the way before the caller measures.
void ChooseTextSize(MapScene& scene, int step) {
    scene.System().ShowConfig(true);
    scene.Harness().Press("textSizeButton" + std::to_string(step));
    scene.Harness().RunFrames(1);
    scene.System().ShowConfig(false);
    scene.Harness().RunFrames(1);
}

// Lays out every shipped line in the real text box at the largest size and
// gives the one that needs the most room.
std::u16string LongestLine(MapScene& scene, const ShippedTexts& shipped) {
    ChooseTextSize(scene, kSteps - 1);
    engine::Label& talk = *scene.Story().talkText;
    std::u16string longest;
    std::size_t mostLines = 0;
    for (const std::u16string& line : shipped.lines) {
        // The whole text is set at once, without the story's typing, and its layout is read
        // directly afterwards with no frame between.
        talk.SetText(yonkai::TranslateText(line));
        const std::size_t lines = talk.Layout()->lines.size();
        // More lines win; with equal lines the longer text wins, counted in UTF-16 units. Of two
        // texts that take three lines, one of 58 units replaces one of 50, and a full tie keeps
        // the earlier.
        if (lines > mostLines || (lines == mostLines && line.size() > longest.size())) {
            mostLines = lines;
            longest = line;
        }
    }
    return longest;
}

TEST(ReadingLook, EveryTextSizeKeepsTheLongestShippedTextsInsideTheirBoxes) {
    const ShippedTexts shipped = ReadShippedTexts();
    ASSERT_FALSE(shipped.lines.empty());
    std::u16string longest;
    {
        // The probe lives only in this block, so its scene is gone before the one under test is
        // built. Its own script does not matter, since its label is filled by hand.
        MapScene probe({.script = Script({Spoken("1", "あ")})});
        longest = LongestLine(probe, shipped);
    }
    const std::string longestText = engine::ToUtf8(longest);
    ASSERT_EQ(longestText.find_first_of(",\""), std::string::npos) << "would need quoting";
    MapScene scene({.script = Script({ScriptRow({{Col::TalkNum, "1"},
                                                 {Col::ActorName, "Quenna"},
                                                 {Col::TalkText, longestText},
                                                 {Col::Place, "白"}})})});
    scene.Scene().FinishTyping();
    yonkai::StoryManager& story = scene.Story();
    engine::Widget& textBox = *scene.Find("textBox");
    // The backlog entry of the same line. It shows the text in a box of its own, which has to hold
    // it at every size as well.
    engine::Widget* entry = scene.Find("Log0");
    ASSERT_NE(entry, nullptr);
    float lastBoxHeight = 0.0f;

    for (int step = 0; step < kSteps; ++step) {
        SCOPED_TRACE("text size " + std::to_string(step));
        ChooseTextSize(scene, step);
        // The steps go from small to large, so no box may be lower than the one before. The first
        // is compared with 0.
        EXPECT_GE(RectOf(textBox).h, lastBoxHeight) << "the box grows with the text";
        lastBoxHeight = RectOf(textBox).h;
        // Makes sure the label holds the whole line. With a shorter text the measurements that
        // follow would pass too easily.
        EXPECT_EQ(story.talkText->TextUtf16(), yonkai::TranslateText(longest));
        EXPECT_TRUE(Inside(*story.talkText, textBox));
        EXPECT_TRUE(Inside(*entry->FindChild<engine::Label>("Text"), *entry));

        for (const std::u16string& name : shipped.names) {
            // Set straight into the label, so one scene can try every name without a script line
            // for each. The limit of one line matters because a name that wraps could still fit by
            // its height.
            story.actorNameLabel->SetText(name);
            EXPECT_TRUE(Inside(*story.actorNameLabel, *story.nameBox, 1));
        }
        EXPECT_LE(RectOf(*story.nameBox).y + RectOf(*story.nameBox).h, RectOf(*story.talkText).y)
            << "the tab leaves the first line clear";

        for (const std::u16string& caption : shipped.captions) {
            // Every caption is tried on every button of both sets, so a narrower button in either
            // of them is found.
            for (std::size_t i = 0; i < story.ChoiceButton.size(); ++i) {
                story.ChoiceText[i]->SetText(caption);
                EXPECT_TRUE(Inside(*story.ChoiceText[i], *story.ChoiceButton[i], 1));
            }
            for (std::size_t i = 0; i < story.Choice4Button.size(); ++i) {
                story.Choice4Text[i]->SetText(caption);
                EXPECT_TRUE(Inside(*story.Choice4Text[i], *story.Choice4Button[i], 1));
            }
        }
        for (std::size_t i = 1; i < story.Choice4Button.size(); ++i) {
            // Strictly less: the lower edge of one button must lie above the upper edge of the
            // next, and buttons that touch fail.
            EXPECT_LT(RectOf(*story.Choice4Button[i - 1]).y + RectOf(*story.Choice4Button[i - 1]).h,
                      RectOf(*story.Choice4Button[i]).y)
                << "the four buttons stand apart";
        }

        yonkai::MapManager& map = scene.Map();
        for (int room = 0; room < yonkai::kRoomCount; ++room) {
            // Fills the popup with this room's texts, so each pass measures another room.
            map.RoomButton(room);
            EXPECT_TRUE(Inside(*map.roomNameLabel, *map.mapPopUp));
            EXPECT_TRUE(Inside(*map.roomIndexLabel, *map.mapPopUp));
            EXPECT_LE(RectOf(*map.roomIndexLabel).y + RectOf(*map.roomIndexLabel).h,
                      RectOf(*map.moveButton).y);
        }
        EXPECT_LE(RectOf(*map.roomNameLabel).y + RectOf(*map.roomNameLabel).h,
                  RectOf(*map.roomIndexLabel).y);
    }
}

TEST(ReadingLook, IsLiveWhileChosenStoredOnCloseAndAppliedInANewScene) {
    MapScene scene({.script = Script({Spoken("1", "一行目"), Spoken("2", "二行目")})});
    auto& system = scene.System();
    auto& prefs = scene.Harness().Prefs();
    scene.Scene().FinishTyping();
    // The size and height before the change, to compare with while the panel is open.
    const int bodySize = scene.Story().talkText->FontSize();
    const float boxHeight = system.textBox->Size().y;

    system.ShowConfig(true);
    scene.Harness().Press("textSizeButton2");
    scene.Harness().RunFrames(1);
    scene.Harness().Press("highContrastButton1");
    scene.Harness().RunFrames(1);
    EXPECT_GT(scene.Story().talkText->FontSize(), bodySize) << "live while the panel is open";
    EXPECT_GT(system.textBox->Size().y, boxHeight);
    EXPECT_EQ(system.readingLook, (yonkai::ReadingLook{2, true}));
    EXPECT_TRUE(system.textSizeMark[2]->IsShown());
    EXPECT_FALSE(system.textSizeMark[0]->IsShown());
    EXPECT_TRUE(system.highContrastMark[1]->IsShown());
    EXPECT_FALSE(system.highContrastMark[0]->IsShown());
    // The default of -1 marks an entry that was never stored, since 0 is itself a valid step.
    EXPECT_EQ(prefs.GetInt("TEXT_SIZE", -1), -1) << "stored only on close";
    // One past the last step. The call is refused with an error line, and the step chosen before
    // stays.
    system.ChangeTextSize(kSteps);
    EXPECT_EQ(system.readingLook.textSize, 2) << "no such step";
    EXPECT_EQ(scene.Harness().ErrorCount(), 1u);

    scene.Harness().Press("configCloseButton");
    scene.Harness().RunFrames(1);
    EXPECT_EQ(prefs.GetInt("TEXT_SIZE", -1), 2);
    EXPECT_EQ(prefs.GetInt("HIGH_CONTRAST", -1), 1);

    const int largestSize = scene.Story().talkText->FontSize();
    const float largestBox = system.textBox->Size().y;
    // A change left open when the scene ends is lost, as with the sliders.
    system.ShowConfig(true);
    // The panel is not closed after this press, so step 1 does not reach the store and the new
    // scene reads 2.
    scene.Harness().Press("textSizeButton1");
    scene.Harness().RunFrames(1);
    // From here on the test reads through `next`, because `system` belongs to the scene that was
    // left.
    auto& next = scene.Harness().Enter<yonkai::SystemManager>("Game");
    EXPECT_EQ(next.readingLook, (yonkai::ReadingLook{2, true}));
    EXPECT_TRUE(next.textSizeMark[2]->IsShown());
    EXPECT_TRUE(next.highContrastMark[1]->IsShown());
    EXPECT_EQ(next.storyManager->talkText->FontSize(), largestSize);
    EXPECT_EQ(next.textBox->Size().y, largestBox);
}

TEST(ReadingLook, AStoredValueOutOfRangeReadsAsTheFirstWithOneErrorLine) {
    // Values above and below the range of sizes, and one above the two values of the contrast
    // switch.
    const struct {
        const char* key;
        int value;
    } cases[] = {{"TEXT_SIZE", 7}, {"TEXT_SIZE", -1}, {"HIGH_CONTRAST", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        MapScene scene(
            {.script = Script({Spoken("1", "あ")}),
             .prepareStore = [&c](engine::PreferencesStore& p) { p.SetInt(c.key, c.value); }});
        // A default ReadingLook has the first size and no high contrast, which the two marks below
        // confirm on the panel.
        EXPECT_EQ(scene.System().readingLook, yonkai::ReadingLook{});
        EXPECT_EQ(scene.Harness().ErrorCount(), 1u);
        EXPECT_TRUE(scene.Harness().Logged(c.key));
        EXPECT_TRUE(scene.System().textSizeMark[0]->IsShown());
        EXPECT_TRUE(scene.System().highContrastMark[0]->IsShown());
    }
}

// A line no script should hold: far more than four lines at any size.
TEST(ReadingLook, ALineTooLongForTheBoxMakesItGrowForThatLineWithOneErrorLine) {
    std::string tooLong;
    // Twelve times a sentence of 14 characters makes a line of 168.
    for (int i = 0; i < 12; ++i) {
        tooLong += "長すぎる行を書いてしまった。";
    }
    MapScene scene({.script = Script({Spoken("1", tooLong), Spoken("2", "短い行。")})});
    yonkai::StoryManager& story = scene.Story();
    engine::Widget& textBox = *scene.Find("textBox");
    for (int step = 0; step < kSteps; ++step) {
        SCOPED_TRACE("text size " + std::to_string(step));
        ChooseTextSize(scene, step);
        // The height this size gives the box for ordinary lines, taken from the table of sizes.
        const float usual = yonkai::ui::kTextSizes[static_cast<std::size_t>(step)].textBoxHeight;
        scene.Harness().RunFrames(1);
        EXPECT_GT(RectOf(textBox).h, usual) << "grown before the typing fills it";
        scene.Scene().FinishTyping();
        EXPECT_TRUE(Inside(*story.talkText, textBox));
        engine::Widget& entry = *scene.Find("Log0");
        EXPECT_TRUE(Inside(*entry.FindChild<engine::Label>("Text"), entry));
    }
    // Showing the line again at a new size logs once more, but further frames and the end of the
    // typing at the same size add nothing.
    EXPECT_EQ(scene.Harness().ErrorCount(), static_cast<std::size_t>(kSteps))
        << "one line for each size it was shown at";
    // The log counts lines from zero, so this names the first one.
    EXPECT_TRUE(scene.Harness().Logged("会話番号 0 の文は"));

    scene.Scene().Advance();
    scene.Scene().FinishTyping();
    // The loop left the largest size chosen, so its entry, the last of the table, gives the usual
    // height.
    EXPECT_EQ(RectOf(textBox).h, yonkai::ui::kTextSizes.back().textBoxHeight)
        << "the next line has the usual box";
}

// The brightest the story screen can be: the plain white background.
class HighContrast : public testing::Test {
protected:
    HighContrast()
        : scene({.script = Script({ScriptRow({{Col::TalkNum, "1"},
                                              {Col::ActorName, "Tirel"},
                                              {Col::TalkText, "まぶしい。"},
                                              {Col::Place, "白"}})}),
                 .gamePictures = {"Images/BackGround/White"}}) {
        scene.Scene().FinishTyping();
    }

    // The luminance, 0 to 255, of a canvas point.
    int At(engine::Vec2 point) {
        engine::CanvasCapture capture(scene.Harness().GetLog());
        // Each call draws the canvas as it is at that moment. A brightness to compare with later
        // has to be read before the look is changed.
        const auto image =
            capture.Capture(scene.Harness().Root(), engine::kCanvasWidth, engine::kCanvasHeight);
        EXPECT_TRUE(image.has_value());
        const auto pixel = image->At(static_cast<int>(point.x), static_cast<int>(point.y));
        // Whole-number weights of 3, 6 and 1 for red, green and blue: white gives (765 + 1530 +
        // 255) / 10 = 255 and black gives 0.
        return (pixel.r * 3 + pixel.g * 6 + pixel.b) / 10;
    }

    // A point of a widget's fill, below its centred caption or its first
    // line of text and clear of its outline.
    static engine::Vec2 FillOf(const engine::Widget& widget) {
        const engine::Rect r = widget.CanvasRect();
        // For a widget at 100, 800 that is 400 wide and 200 high, this is the point 300, 984.
        return {r.x + r.w / 2.0f, r.y + r.h - 16.0f};
    }
    // A point on a widget's outline, halfway down its left edge.
    static engine::Vec2 EdgeOf(const engine::Widget& widget) {
        const engine::Rect r = widget.CanvasRect();
        return {r.x + 2.0f, r.y + r.h / 2.0f};
    }

    // Uses the panel's own buttons and closes it before the last frame, so the open panel does not
    // cover the points that At reads.
    void SetHighContrast(bool on) {
        scene.System().ShowConfig(true);
        scene.Harness().Press(on ? "highContrastButton1" : "highContrastButton0");
        scene.Harness().RunFrames(1);
        scene.System().ShowConfig(false);
        scene.Harness().RunFrames(1);
    }

    // Each test gets a new fixture and so a scene of its own, with the white background and the
    // typing finished.
    MapScene scene;
};

TEST_F(HighContrast, DrawsTheBoxOpaqueAndDarkAndOutlinesTheTabAndTheControls) {
    yonkai::SystemManager& system = scene.System();
    // On a dark background a thin box would look dark as well, and the limits below would prove
    // nothing.
    ASSERT_GT(At({960, 300}), 240) << "the background is white";
    // The usual brightness, read before the switch. High contrast must go below it, and switching
    // back must give exactly this value again.
    const int box = At(FillOf(*system.textBox));
    const int menu = At(FillOf(*system.configButton));

    SetHighContrast(true);
    EXPECT_LT(At(FillOf(*system.textBox)), 8) << "opaque and dark";
    EXPECT_LT(At(FillOf(*system.textBox)), box);
    EXPECT_LT(At(FillOf(*system.configButton)), menu);
    // A bright outline around a dark fill.
    for (engine::Widget* outlined :
         {static_cast<engine::Widget*>(system.nameBox), system.configButton, system.autoIcon}) {
        SCOPED_TRACE(outlined->Name());
        // A widget that is hidden at this moment would not be drawn, and At would read what lies
        // behind it.
        outlined->SetShown(true);
        EXPECT_LT(At(FillOf(*outlined)), 8);
        // The outline has to be far brighter than the fill checked above, whose limit is 8.
        EXPECT_GT(At(EdgeOf(*outlined)), 150);
    }

    SetHighContrast(false);
    EXPECT_EQ(At(FillOf(*system.textBox)), box) << "the usual look comes back";
}

TEST_F(HighContrast, TheOpacitySliderStillThinsTheBox) {
    yonkai::SystemManager& system = scene.System();
    SetHighContrast(true);
    // Read while high contrast is on and the slider is untouched, so the difference below comes
    // from the slider alone.
    const int opaque = At(FillOf(*system.textBox));
    system.ShowConfig(true);
    system.textBoxSlider->SetValue(0.4f);
    system.ShowConfig(false);
    scene.Harness().RunFrames(1);
    const int thinned = At(FillOf(*system.textBox));
    // The margin of 100 out of 255 is far more than rounding could give, so the background must
    // really come through the dark fill.
    EXPECT_GT(thinned, opaque + 100) << "the white shows through";
    EXPECT_EQ(system.readingLook.highContrast, true);

    // Changing the look keeps the opacity the slider set.
    SetHighContrast(false);
    SetHighContrast(true);
    // Exactly equal, since the same fill at the same opacity over the same background gives the
    // same pixel. A look that reset the opacity would read as dark as before the slider was moved.
    EXPECT_EQ(At(FillOf(*system.textBox)), thinned);
}

}  // namespace

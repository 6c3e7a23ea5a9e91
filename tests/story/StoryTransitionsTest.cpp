#include <gtest/gtest.h>

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "story/ScriptText.h"
#include "story/StoryScene.h"

namespace {

using story_testing::Script;
using story_testing::ScriptRow;
using story_testing::StoryScene;
using Col = yonkai::Define::CSVdata;

std::string Text(std::string_view n, std::string_view text,
                 std::initializer_list<std::pair<Col, std::string_view>> more = {}) {
    std::vector<std::pair<Col, std::string_view>> cells = {{Col::TalkNum, n},
                                                           {Col::TalkText, text}};
    cells.insert(cells.end(), more.begin(), more.end());
    return ScriptRow(cells);
}

// Runs frames until the frame number is `frame`.
void RunToFrame(StoryScene& scene, std::uint64_t frame) {
    while (scene.Harness().Frame() < frame) {
        scene.RunFrames(1);
    }
}

TEST(StoryTransitions, AChapterEndStoresTheNextChapterAndTypesItsCaptionBeforeTheChapterCard) {
    StoryScene scene({Script({Text("1", "", {{Col::Action, "章遷移"}})})});
    auto& prefs = scene.Harness().Prefs();
    EXPECT_EQ(prefs.GetInt("CHAPTER_DATA"), 1);
    EXPECT_EQ(prefs.GetInt("SECTION_DATA"), 0);
    auto& black = *scene.Story().nextChapterObj;
    RunToFrame(scene, 119);
    EXPECT_FALSE(black.IsShown()) << "2 s pass first";
    RunToFrame(scene, 120);
    EXPECT_TRUE(black.IsShown());
    // 101 steps of 0.01 to black, 1 s, then one character per 0.2 s.
    RunToFrame(scene, 120 + 101 + 60);
    EXPECT_EQ(scene.Story().nextText->TextUtf16(), u"序");
    RunToFrame(scene, 120 + 101 + 60 + 12);
    EXPECT_EQ(scene.Story().nextText->TextUtf16(), u"序章");
    const std::u16string caption = u"序章 END...";
    RunToFrame(scene, 120 + 101 + 60 + 12 * (caption.size() - 1));
    EXPECT_EQ(scene.Story().nextText->TextUtf16(), caption);
    EXPECT_FALSE(scene.Harness().Logged("ChapterChange"));
    RunToFrame(scene, 120 + 101 + 60 + 12 * caption.size() + 120);
    EXPECT_TRUE(scene.Harness().Logged("ChapterChange")) << "the chapter card was asked for";
}

TEST(StoryTransitions, AChapterWithoutACaptionTypesItsNumber) {
    const std::string end = Script({Text("1", "", {{Col::Action, "章遷移"}})});
    StoryScene scene({"",
                      {},
                      {},
                      [](engine::PreferencesStore& p) { p.SetInt("CHAPTER_DATA", 4); },
                      {{"CSVdata/Chapter4 - Section0", end}}});
    const std::u16string caption = u"第4章 END...";
    RunToFrame(scene, 120 + 101 + 60 + 12 * (caption.size() - 1));
    EXPECT_EQ(scene.Story().nextText->TextUtf16(), caption);
}

TEST(StoryTransitions, EnteringASectionFromTheMapStartsAtTheLineNumberGiven) {
    std::string five = "TalkNum\n";
    for (int n = 1; n <= 300; ++n) {
        five += Text(std::to_string(n), "行" + std::to_string(n)) + "\n";
    }
    struct Case {
        int section, line, position;
    };
    for (const Case& c : {Case{5, 0, 0}, Case{5, 1, 0}, Case{0, 277, 276}}) {
        StoryScene scene({c.section == 0 ? five : Script({Text("1", "はじめ")}),
                          {},
                          {},
                          {},
                          {{"CSVdata/Chapter0 - Section5", five}}});
        scene.Story().ChangeSectionByMap(c.section, c.line);
        EXPECT_EQ(scene.Harness().Prefs().GetInt("SECTION_DATA"), c.section);
        EXPECT_EQ(scene.Harness().Prefs().GetInt("TALK_DATA"), c.position);
        EXPECT_EQ(scene.Story().nowTalkNum, c.position);
        scene.RunFrames(400);
        EXPECT_EQ(scene.Story().nowTalkNum, c.position) << "shown at once, without an advance";
        std::u16string expected = u"行";
        for (const char digit : std::to_string(c.position + 1)) {
            expected += static_cast<char16_t>(digit);
        }
        EXPECT_EQ(scene.ShownText(), expected) << c.section << "/" << c.line;
    }
}

}  // namespace

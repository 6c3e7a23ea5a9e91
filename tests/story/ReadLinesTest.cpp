/*
 * Checks how lines the player has read are remembered in the preferences store, and what that
 * changes in the story: the colour of backlog entries, where a skip stops, and what a load leaves
 * alone. Apart from the key test, each test builds a script, runs it in a StoryScene and looks at
 * nowTalkNum, which counts lines from 0. ReadBefore plants the marks before the story starts by
 * writing 1 under ReadLineKey, so its section, speaker and text have to match the script's
 * exactly.
 */
#include "story/ReadLines.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/text/Utf.h"
#include "platform/widgets/Label.h"
#include "story/ScriptText.h"
#include "story/StoryScene.h"
#include "support/TempDir.h"
#include "system/SystemManager.h"

namespace {

using story_testing::Script;
using story_testing::ScriptRow;
using story_testing::Spoken;
using story_testing::StoryScene;
using Col = yonkai::Define::CSVdata;

// Lines "行0" … spoken by Tirel.
std::string Plain(int n) {
    // The talk number runs one ahead of the digit in the text: Plain(0) is number 1 with the text
    // 行0. The digit therefore equals the line's position as nowTalkNum counts it.
    return Spoken(std::to_string(n + 1), "行" + std::to_string(n));
}

std::string PlainLines(int count) {
    // Script({}) gives just the header row, so the rows are appended here with their own line
    // ends; a count of 0 leaves a script without lines.
    std::string script = Script({});
    for (int n = 0; n < count; ++n) {
        script += Plain(n) + "\n";
    }
    return script;
}

// Marks lines "行<first>" … "行<last>" of chapter 0, section 0 read, as an
// earlier game would have.
std::function<void(engine::PreferencesStore&)> ReadBefore(int first, int last, int skipReadOnly) {
    // Captures by value, because the function is run after these parameters are gone.
    return [=](engine::PreferencesStore& prefs) {
        prefs.SetInt("SKIP_READ_ONLY", skipReadOnly);
        for (int n = first; n <= last; ++n) {
            const std::u16string text = engine::ToUtf16("行" + std::to_string(n));
            // Spoken writes the speaker as Tirel, so the key must name the same speaker, and the
            // text in UTF-16, to hit the lines that Plain makes.
            prefs.SetInt(yonkai::ReadLineKey(0, 0, u"Tirel", text), 1);
        }
    };
}

engine::Color EntryTextColor(StoryScene& scene, int position) {
    // The number in the entry's name is the line's position from 0, not its talk number: Log2
    // belongs to the line numbered 3.
    auto* entry = scene.Story().backLogButtonParent->FindChild("Log" + std::to_string(position));
    EXPECT_NE(entry, nullptr) << position;
    return entry->FindChild<engine::Label>("Text")->GetColor();
}

yonkai::SystemManager& System(StoryScene& scene) {
    return *scene.Harness().CurrentScene().FindComponent<yonkai::SystemManager>();
}

TEST(ReadLines, AKeyNamesTheSectionTheSpeakerAndTheTextAndNothingElse) {
    const std::string key = yonkai::ReadLineKey(1, 12, u"Tirel", u"扉が開いた。");
    // The prefix READ_ takes 5 characters and 16 more follow it, fewer than the speaker and text
    // would need if they were stored as they are with room for longer lines.
    EXPECT_EQ(key.size(), 5u + 16u);
    EXPECT_EQ(key.substr(0, 5), "READ_");
    EXPECT_EQ(key, yonkai::ReadLineKey(1, 12, u"Tirel", u"扉が開いた。")) << "stable";

    // Each of these differs from the others in one part, or only in where
    // the parts are cut: none may share a key.
    const std::string keys[] = {
        key,
        yonkai::ReadLineKey(1, 12, u"Maelo", u"扉が開いた。"),
        yonkai::ReadLineKey(1, 12, u"Tirel", u"扉が開いた"),
        yonkai::ReadLineKey(1, 2, u"Tirel", u"扉が開いた。"),
        yonkai::ReadLineKey(11, 2, u"Tirel", u"扉が開いた。"),
        yonkai::ReadLineKey(0, 12, u"Tirel", u"扉が開いた。"),
        yonkai::ReadLineKey(1, 12, u"Tirel扉", u"が開いた。"),
        yonkai::ReadLineKey(1, 12, u"", u"Tirel扉が開いた。"),
    };
    // The set drops duplicates, so two equal keys among the eight would leave it smaller than the
    // array. Sections (1, 12) and (11, 2) both read 112 when run together, and "Tirel扉" with the
    // shortened text joins to the same string as the original, so a key made by plain joining
    // would fail here.
    EXPECT_EQ(std::set<std::string>(std::begin(keys), std::end(keys)).size(), std::size(keys));
}

TEST(ReadLines, AnEditedScriptKeepsWhatWasReadOfTheLinesItDidNotChange) {
    // Both scenes are given this folder, so what the first one stores is there for the second. It
    // is declared ahead of them in order to outlive both.
    testing_support::TempDir data;
    {
        // The enclosing block ends this scene before the second one opens on the same folder.
        StoryScene first({.script = PlainLines(3), .dataDir = data.Path()});
        first.ReachLine(2);
        EXPECT_EQ(EntryTextColor(first, 0), engine::Color::White()) << "new the first time";
        EXPECT_EQ(EntryTextColor(first, 2), engine::Color::White());
    }
    // The author rewrote the first line and put a new one before the second.
    const std::string edited = Script({Spoken("1", "行0、書き直し"), Spoken("2", "新しい行"),
                                       Spoken("3", "行1"), Spoken("4", "行2")});
    StoryScene second(
        {.script = edited,
         .prepareStore = [](engine::PreferencesStore& p) { p.SetInt("TALK_DATA", 0); },
         .dataDir = data.Path()});
    second.ReachLine(3);
    const engine::Color read = second.Story().readEntryColor;
    // Without this check the comparisons below could pass with read and new entries both white.
    EXPECT_NE(read, engine::Color::White());
    EXPECT_EQ(EntryTextColor(second, 0), engine::Color::White()) << "the edited line is new";
    EXPECT_EQ(EntryTextColor(second, 1), engine::Color::White()) << "the inserted line is new";
    // 行1 went from position 1 to 2 and from talk number 2 to 3. Its mark still counts because the
    // key takes neither of them.
    EXPECT_EQ(EntryTextColor(second, 2), read) << "行1 moved but was read";
    EXPECT_EQ(EntryTextColor(second, 3), read);
}

TEST(ReadLines, SkipOfReadLinesStopsAtTheFirstNewLineAndSkipOfAllGoesOn) {
    for (const int readOnly : {1, 0}) {
        SCOPED_TRACE(readOnly);
        StoryScene scene({.script = PlainLines(7), .prepareStore = ReadBefore(0, 2, readOnly)});
        yonkai::SystemManager& system = System(scene);
        scene.RunFrames(1);
        system.SetSkip();
        // Ends when the skip has stopped itself or the story is on its last line, position 6, so
        // the same wait serves both settings.
        scene.Harness().RunUntil(
            [&] { return !system.isSkipMode || scene.Story().nowTalkNum == 6; }, 600);
        if (readOnly == 1) {
            // 行0 to 行2 are marked as read, which makes position 3 the first new line.
            EXPECT_EQ(scene.Story().nowTalkNum, 3);
            EXPECT_TRUE(scene.Harness().Logged("未読の行でスキップ停止"));
            EXPECT_FALSE(scene.Find("skipIcon")->IsShown());
            // The wait above ends at the moment skipping stops; these extra frames show that the
            // story then stays where it is.
            scene.RunFrames(60);
            EXPECT_EQ(scene.Story().nowTalkNum, 3) << "the new line waits for the player";
            EXPECT_EQ(scene.ShownText(), u"行3");
        } else {
            EXPECT_EQ(scene.Story().nowTalkNum, 6);
            EXPECT_FALSE(scene.Harness().Logged("未読の行でスキップ停止"));
        }
    }
}

TEST(ReadLines, AHeldCtrlStopsAtANewLineUntilItIsLetGo) {
    StoryScene scene({.script = PlainLines(7), .prepareStore = ReadBefore(0, 2, 1)});
    auto key = [&](engine::InputEvent::Type type) {
        // Down and up are pushed as separate events, so Ctrl counts as held for the frames run
        // between them.
        scene.Harness().Push({type, {}, 0.0f, engine::Key::Ctrl});
    };
    key(engine::InputEvent::Type::KeyDown);
    scene.Harness().RunUntil([&] { return scene.Story().nowTalkNum == 3; }, 600);
    scene.RunFrames(60);
    EXPECT_EQ(scene.Story().nowTalkNum, 3) << "still held, and still on the new line";
    key(engine::InputEvent::Type::KeyUp);
    // Lets the release be handled before the key goes down again, so that the next event is a new
    // press and not part of the old hold.
    scene.RunFrames(2);
    key(engine::InputEvent::Type::KeyDown);
    scene.Harness().RunUntil([&] { return scene.Story().nowTalkNum == 4; }, 600);
    EXPECT_EQ(scene.Story().nowTalkNum, 4) << "pressed again, it leaves the line it stopped at";
}

TEST(ReadLines, SkipOfReadLinesStopsAtAChoiceThatWasRead) {
    const std::string script = Script({Plain(0), Plain(1),
                                       ScriptRow({{Col::TalkNum, "3"},
                                                  {Col::ActorName, "Tirel"},
                                                  {Col::TalkText, "行2"},
                                                  {Col::Action, "選択肢2"},
                                                  {Col::ChoiceA, "北へ"},
                                                  {Col::ChoiceJumpNumA, "4"},
                                                  {Col::ChoiceB, "南へ"},
                                                  {Col::ChoiceJumpNumB, "5"}}),
                                       Plain(3), Plain(4)});
    // Marks all five lines, the choice included: its key is that of Plain(2), since speaker and
    // text are the same and the action and choice cells are no part of a key. A stop there can
    // then only come from the choice.
    StoryScene scene({.script = script, .prepareStore = ReadBefore(0, 4, 1)});
    yonkai::SystemManager& system = System(scene);
    scene.RunFrames(1);
    system.SetSkip();
    scene.Harness().RunUntil([&] { return !system.isSkipMode; }, 600);
    EXPECT_EQ(scene.Story().nowTalkNum, 2);
    EXPECT_TRUE(scene.Find("ChoicePanel")->IsShown());
    EXPECT_FALSE(scene.Harness().Logged("未読の行でスキップ停止")) << "the choice was read";
}

TEST(ReadLines, ALoadLeavesTheReadLinesAndTheSeenPicturesAsTheyAre) {
    const std::string script =
        Script({Plain(0), Plain(1), Spoken("3", "行2", "スチル表示", {{Col::Cutin, "Still01"}}),
                Plain(3), Plain(4)});
    StoryScene scene({.script = script, .pictures = {"Images/Still/Still01"}});
    engine::PreferencesStore& prefs = scene.Harness().Prefs();
    scene.ReachLine(1);
    scene.Harness().PressKey(engine::Key::F5);
    scene.RunFrames(2);
    scene.ReachLine(3);
    const std::string seen = prefs.GetString("SEEN_PICTURES");
    EXPECT_EQ(seen, "Still01");

    scene.Harness().PressKey(engine::Key::F9);
    // Waits for the fade to be gone as well as for the position, so the checks look at the story
    // after the change and not in the middle of it.
    scene.Harness().RunUntil(
        [&] { return scene.Story().nowTalkNum == 1 && !scene.Find("FadeObject")->IsShown(); }, 600);
    scene.FinishTyping();
    EXPECT_EQ(prefs.GetString("SEEN_PICTURES"), seen);
    for (int n = 0; n <= 3; ++n) {
        const std::u16string text = engine::ToUtf16("行" + std::to_string(n));
        EXPECT_EQ(prefs.GetInt(yonkai::ReadLineKey(0, 0, u"Tirel", text), 0), 1) << n;
    }
    EXPECT_EQ(EntryTextColor(scene, 1), scene.Story().readEntryColor)
        << "the loaded line was read before the load";
}

}  // namespace

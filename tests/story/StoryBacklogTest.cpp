/*
 * Exercises the backlog, the list of past lines: which lines get an entry and how it reads, the
 * jump back through the confirmation popup, locking after a flag, scrolling, and the keys while it
 * is open. Entries are children of backLogButtonParent named "Log" and the line's position, and
 * the helpers find them by that name. A test calls ReachLine so that entries exist, opens the
 * panel with TurnWheel and taps with Press; both run a frame, so the input has been handled before
 * the next check.
 */
#include <gtest/gtest.h>

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "story/ScriptText.h"
#include "story/StoryScene.h"
#include "system/SystemManager.h"

namespace {

using story_testing::Script;
using story_testing::ScriptRow;
using story_testing::StoryScene;
using Col = yonkai::Define::CSVdata;

// The tint an entry's image has once it is locked.
constexpr engine::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};

std::string Say(std::string_view speaker, std::string_view text,
                std::initializer_list<std::pair<Col, std::string_view>> more = {}) {
    // The talk number is 1 in each row, so the tests tell lines apart by position. Cells in more
    // come last and win over the fixed ones.
    std::vector<std::pair<Col, std::string_view>> cells = {
        {Col::TalkNum, "1"}, {Col::ActorName, speaker}, {Col::TalkText, text}};
    cells.insert(cells.end(), more.begin(), more.end());
    return ScriptRow(cells);
}

// A section of `lines` short lines spoken by Tirel, "行0", "行1", ...
std::string Lines(int lines) {
    std::string script = Script({});
    for (int n = 0; n < lines; ++n) {
        script += Say("Tirel", "行" + std::to_string(n)) + "\n";
    }
    return script;
}

std::vector<std::string> EntryNames(StoryScene& scene) {
    std::vector<std::string> names;
    for (const auto& entry : scene.Story().backLogButtonParent->Children()) {
        // A removed entry can stay among the children until its destruction is carried out, so
        // those still waiting are not counted.
        if (!entry->IsDestroyPending()) {
            names.push_back(entry->Name());
        }
    }
    return names;
}

std::vector<std::string> Names(int from, int to) {
    std::vector<std::string> names;
    // Both ends are included: Names(0, 8) gives nine names.
    for (int n = from; n <= to; ++n) {
        names.push_back("Log" + std::to_string(n));
    }
    return names;
}

engine::Button& Entry(StoryScene& scene, std::string_view name) {
    auto* entry = scene.Story().backLogButtonParent->FindChild<engine::Button>(name);
    EXPECT_NE(entry, nullptr) << name;
    return *entry;
}

std::u16string EntryText(StoryScene& scene, std::string_view name) {
    return Entry(scene, name).FindChild<engine::Label>("Text")->TextUtf16();
}

engine::Color EntryTint(StoryScene& scene, std::string_view name) {
    return Entry(scene, name).FindChild<engine::Image>("Image")->GetColor();
}

void TurnWheel(StoryScene& scene, float dy) {
    // A positive dy opens the backlog and a negative one does not.
    scene.Harness().Push({engine::InputEvent::Type::Wheel, {960, 400}, dy});
    scene.RunFrames(1);
}

bool BacklogShown(StoryScene& scene) {
    return scene.Find("BackLogPanel")->IsShown();
}

void Press(StoryScene& scene, std::string_view name) {
    scene.Harness().Press(name);
    scene.RunFrames(1);
}

TEST(StoryBacklog, EntriesReadNameColonBreakAndTheConvertedTextExceptForSystemAndNone) {
    StoryScene scene({Script({Say("Tirel", "扉が@開<R>xく"), Say("システム", "セーブしました"),
                              Say("", "風の音"), Say("？？？", "誰？")})});
    scene.ReachLine(3);
    // The system line and the line without a speaker get no entry, and the others keep their own
    // position: the fourth line is Log3, not Log1.
    EXPECT_EQ(EntryNames(scene), (std::vector<std::string>{"Log0", "Log3"}));
    // The @ turns into a line break, and <R> colours just the one character after it.
    EXPECT_EQ(EntryText(scene, "Log0"), u"Tirel:\n扉が\n開<color=red>x</color>く");
    EXPECT_EQ(EntryText(scene, "Log3"), u"？？？:\n誰？");
    int made = 0;
    for (const auto& line : scene.Harness().Lines()) {
        made += line.message == "バックログ作成" ? 1 : 0;
    }
    EXPECT_EQ(made, 4) << "every typed line asks, the skipped speakers included";
    EXPECT_TRUE(Entry(scene, "Log0").IsShown());
    EXPECT_FALSE(scene.Story().backLogTemplate->IsShown()) << "the template stays hidden";
}

TEST(StoryBacklog, AJumpBackReplaysItsLinesWithoutNewEntriesAndTheNextNewLineAddsOneAtTheEnd) {
    for (const int target : {5, 0}) {
        StoryScene scene({Lines(10)});
        scene.ReachLine(8);
        ASSERT_EQ(EntryNames(scene), Names(0, 8));
        TurnWheel(scene, 1.0f);
        const std::string chosen = "Log" + std::to_string(target);
        // Brings the chosen entry into view for the tap: 1 is the top of the list, where Log0 is,
        // and 0 the bottom, near Log5.
        scene.Story().scrollRect->SetVerticalPosition(target == 0 ? 1.0f : 0.0f);
        Press(scene, chosen);
        EXPECT_TRUE(scene.Story().jumpCheckPopup->IsShown()) << target;
        Press(scene, "yesButton");
        EXPECT_FALSE(scene.Story().jumpCheckPopup->IsShown()) << target;
        // Compares addresses, so it has to be the very button that was tapped and not one that
        // looks the same.
        EXPECT_EQ(scene.Story().leftObjCash, &Entry(scene, chosen)) << target;
        EXPECT_TRUE(scene.Harness().Logged("9 " + chosen)) << target;

        scene.Harness().RunUntil([&] { return scene.Story().nowTalkNum == target; }, 400);
        scene.FinishTyping();
        // Builds the digit from its character code, '0' + 5 being '5', which works for targets
        // from 0 to 9.
        EXPECT_EQ(scene.ShownText(),
                  u"行" + std::u16string(1, static_cast<char16_t>(u'0' + target)))
            << target;
        scene.ReachLine(8);
        EXPECT_EQ(EntryNames(scene), Names(0, 8)) << "replayed lines keep their entries";
        scene.ReachLine(9);
        EXPECT_EQ(EntryNames(scene), Names(0, 9)) << target;
        EXPECT_EQ(scene.Harness().ErrorCount(), 0u) << target;
    }
}

TEST(StoryBacklog, AFlagGainLocksTheOlderEntriesButNotTheFlagLinesOwn) {
    StoryScene scene(
        {Script({Say("Tirel", "一"), Say("Maelo", "二"),
                 Say("Tirel", "鍵だ", {{Col::GotFlag, "FLAG7"}}), Say("Maelo", "四")})});
    scene.ReachLine(3);
    // The normal tint is taken from the template instead of being written out here. The check
    // after it makes sure it differs from cyan, or the two loops below could not tell locked from
    // unlocked.
    const engine::Color unlocked =
        scene.Story().backLogTemplate->FindChild<engine::Image>("Image")->GetColor();
    ASSERT_NE(unlocked, kCyan);
    for (const char* name : {"Log0", "Log1"}) {
        EXPECT_FALSE(Entry(scene, name).IsEnabled()) << name;
        EXPECT_EQ(EntryTint(scene, name), kCyan) << name;
    }
    for (const char* name : {"Log2", "Log3"}) {
        EXPECT_TRUE(Entry(scene, name).IsEnabled()) << name;
        EXPECT_EQ(EntryTint(scene, name), unlocked) << name;
    }
    EXPECT_TRUE(scene.Harness().Logged("以前のバックログ無効化"));

    TurnWheel(scene, 1.0f);
    Press(scene, "Log1");
    EXPECT_FALSE(scene.Story().jumpCheckPopup->IsShown()) << "a locked entry ignores taps";
    Press(scene, "Log2");
    EXPECT_TRUE(scene.Story().jumpCheckPopup->IsShown());

    // Back to the flag line itself: it gains its flag again, and stays a
    // line to come back to.
    Press(scene, "yesButton");
    scene.Harness().RunUntil([&] { return scene.Story().nowTalkNum == 2; }, 400);
    scene.FinishTyping();
    EXPECT_TRUE(Entry(scene, "Log2").IsEnabled());
    EXPECT_EQ(EntryTint(scene, "Log2"), unlocked);
    EXPECT_FALSE(Entry(scene, "Log0").IsEnabled());
}

TEST(StoryBacklog, TheNewestEntryIsScrolledIntoViewEachTimeOneIsAdded) {
    StoryScene scene({Lines(14)});
    auto& list = *scene.Story().scrollRect;
    for (int position = 1; position < 14; ++position) {
        // Scrolls to the top before each new line, so the 0 found afterwards comes from adding the
        // entry and not from the round before.
        list.SetVerticalPosition(1.0f);
        scene.ReachLine(position);
        EXPECT_EQ(list.VerticalPosition(), 0.0f) << position;
        const engine::Rect view = list.CanvasRect();
        const engine::Rect newest = Entry(scene, "Log" + std::to_string(position)).CanvasRect();
        // The new entry must lie within the view from top to bottom, with half a unit allowed at
        // the lower edge.
        EXPECT_GE(newest.y, view.y) << position;
        EXPECT_LE(newest.y + newest.h, view.y + view.h + 0.5f) << position;
    }
    // If the 14 entries fitted into the view, the newest would be visible without scrolling and
    // the loop would show little.
    EXPECT_GT(list.ContentHeight(), list.Size().y) << "the list outgrew its view";
}

TEST(StoryBacklog, TheConfirmationJumpsToTheEntryTappedLast) {
    StoryScene scene({Lines(6)});
    scene.ReachLine(4);
    TurnWheel(scene, 1.0f);
    Press(scene, "Log1");
    // Pressed while the popup for Log1 is open; this must neither jump nor close the question.
    Press(scene, "Log3");
    EXPECT_TRUE(scene.Story().jumpCheckPopup->IsShown());
    EXPECT_EQ(scene.Story().nowTalkNum, 4) << "the question covers the list";
    Press(scene, "noButton");
    EXPECT_FALSE(scene.Story().jumpCheckPopup->IsShown());
    EXPECT_EQ(scene.Story().nowTalkNum, 4) << "cancelling jumps nowhere";
    Press(scene, "Log3");
    Press(scene, "yesButton");
    EXPECT_EQ(scene.Story().leftObjCash, &Entry(scene, "Log3"));
    scene.Harness().RunUntil([&] { return scene.Story().nowTalkNum == 3; }, 400);
    scene.FinishTyping();
    EXPECT_EQ(scene.ShownText(), u"行3");
}

TEST(StoryBacklog, RemovingTheLogUnbindsTheConfirmationAndLetsTheLineLogAgain) {
    StoryScene scene({Lines(4)});
    scene.ReachLine(2);
    TurnWheel(scene, 1.0f);
    Press(scene, "Log1");
    yonkai::StoryManager& story = scene.Story();
    story.RemoveAllLog();
    story.MakeBackLog();  // the same frame, while the old entries still wait to go
    EXPECT_EQ(story.leftObjCash, nullptr);
    Press(scene, "yesButton");
    scene.RunFrames(5);
    EXPECT_EQ(story.nowTalkNum, 2) << "no jump into a removed entry";
    EXPECT_EQ(EntryNames(scene), (std::vector<std::string>{"Log2"}));
}

TEST(StoryBacklog, TheWheelOpensItEscapeClosesItAndTheStoryKeysWaitMeanwhile) {
    StoryScene scene({Lines(4), {}, {"Sound/SE/Select"}});
    auto& system = *scene.Harness().CurrentScene().FindComponent<yonkai::SystemManager>();
    yonkai::StoryManager& story = scene.Story();
    scene.FinishTyping();
    // Turns auto mode on, so that opening the backlog can be seen to turn it off.
    scene.Harness().PressKey(engine::Key::A);
    scene.RunFrames(1);
    ASSERT_TRUE(system.isAutoMode);

    TurnWheel(scene, -1.0f);
    EXPECT_FALSE(BacklogShown(scene)) << "turned down";
    // The script has no choice, so the panel is shown by hand to stand for a waiting one, and
    // hidden again before the backlog is opened.
    story.ChoicePanel->SetShown(true);
    TurnWheel(scene, 1.0f);
    EXPECT_FALSE(BacklogShown(scene)) << "a choice waits";
    story.ChoicePanel->SetShown(false);

    // Drops earlier sounds, so the single event counted below is the one made by opening the
    // panel.
    scene.Harness().Audio().ClearEvents();
    TurnWheel(scene, 1.0f);
    ASSERT_TRUE(BacklogShown(scene));
    EXPECT_FALSE(system.isAutoMode);
    ASSERT_EQ(scene.Harness().Audio().Events().size(), 1u);
    EXPECT_EQ(scene.Harness().Audio().Events()[0].clip, "Sound/SE/Select");

    const int position = story.nowTalkNum;
    // Space, Return and the click would move the story on, and A would switch auto mode back on;
    // the position and the mode are both checked afterwards.
    for (const engine::Key key : {engine::Key::Space, engine::Key::Return, engine::Key::A}) {
        scene.Harness().PressKey(key);
        scene.RunFrames(1);
    }
    scene.Harness().Click({960, 540});
    scene.RunFrames(1);
    EXPECT_EQ(story.nowTalkNum, position) << "neither keys nor taps reach the story";
    EXPECT_FALSE(system.isAutoMode);

    // Puts the confirmation on top of the list, so Escape has two layers to close: the first press
    // takes the popup, the second the panel.
    Press(scene, "Log0");
    scene.Harness().PressKey(engine::Key::Escape);
    scene.RunFrames(1);
    EXPECT_FALSE(story.jumpCheckPopup->IsShown()) << "Escape answers the question first";
    EXPECT_TRUE(BacklogShown(scene));
    scene.Harness().PressKey(engine::Key::Escape);
    scene.RunFrames(1);
    EXPECT_FALSE(BacklogShown(scene));

    TurnWheel(scene, 1.0f);
    Press(scene, "backLogClose");
    EXPECT_FALSE(BacklogShown(scene));
    // The same key did nothing while the panel was open, so moving on by one line shows that
    // closing it gave the keys back to the story.
    scene.Harness().PressKey(engine::Key::Space);
    scene.RunFrames(1);
    EXPECT_EQ(story.nowTalkNum, position + 1) << "Space taps again once it is closed";
}

}  // namespace

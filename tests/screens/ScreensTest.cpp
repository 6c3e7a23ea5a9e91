/*
 * Runs the game's registered scenes inside a SceneHarness and checks what a player's input leaves
 * behind in the preferences store, the widgets, the log and the audio events. Tests that need
 * earlier progress seed the store through Prepared, so the values are there when the scene starts.
 * After that, input and frames alternate: a press or click is followed by RunFrames or RunUntil
 * before its effect is checked. Timing is measured in frames, by comparing FrameOf for a
 * scene-load log line with an earlier frame number.
 */
#include <gtest/gtest.h>

#include "app/SceneList.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "screens/Blink.h"
#include "screens/ChapterChangeManager.h"
#include "screens/TitleManager.h"
#include "story/StoryManager.h"
#include "support/SceneHarness.h"
#include "support/TempDir.h"

#include <fstream>

namespace {

using testing_support::SceneHarness;

// Returns a new registry by value, so no two harnesses share one. The scene names passed to
// SceneHarness, such as "Splash", are those that RegisterScenes puts in.
engine::SceneRegistry Registry() {
    engine::SceneRegistry registry;
    yonkai::RegisterScenes(registry);
    return registry;
}

SceneHarness::Options Prepared(std::function<void(engine::PreferencesStore&)> prepare) {
    SceneHarness::Options options;
    options.prepareStore = std::move(prepare);
    return options;
}

// Counts the effect's plays over all events the harness has recorded so far, not just since the
// last press. The && binds tighter than +=, so each event adds 0 or 1; "Select" matches only the
// clip "Sound/SE/Select".
int Played(SceneHarness& harness, const std::string& effect) {
    int count = 0;
    for (const engine::AudioEvent& event : harness.Audio().Events()) {
        count += event.kind == engine::AudioEvent::Kind::PlayEffect &&
                 event.clip == "Sound/SE/" + effect;
    }
    return count;
}

// UPDATE0 marks that the emptying has been done. Without it the old keys go and only a
// CHAPTER_DATA of 2 survives; with it the store is left as it was, which the last case shows with
// chapter 1 still in place.
TEST(Splash, TheFirstStartOfThisVersionEmptiesTheStoreButKeepsTheSecondChapter) {
    struct Case {
        const char* what;
        std::function<void(engine::PreferencesStore&)> before;
        bool keepsOldKeys;
        // The value expected after the start; -1 is the default handed to GetInt below and so
        // stands for a missing key.
        int chapter;
    };
    const Case cases[] = {
        {"a fresh store", [](engine::PreferencesStore&) {}, false, -1},
        {"an update from a game in chapter 2",
         [](engine::PreferencesStore& p) {
             p.SetInt("CHAPTER_DATA", 2);
             p.SetString("SAVE_DATA3", "x");
             p.SetFloat("TEXT_SPEED", 2.0f);
         },
         false, 2},
        {"an update from a game in chapter 1",
         [](engine::PreferencesStore& p) {
             p.SetInt("CHAPTER_DATA", 1);
             p.SetString("SAVE_DATA3", "x");
         },
         false, -1},
        {"a second start",
         [](engine::PreferencesStore& p) {
             p.SetInt("UPDATE0", 1);
             p.SetInt("CHAPTER_DATA", 1);
             p.SetString("SAVE_DATA3", "x");
         },
         true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneHarness harness(Registry(), "Splash", Prepared(c.before));
        auto& prefs = harness.Prefs();
        EXPECT_EQ(prefs.GetInt("UPDATE0", 0), 1);
        EXPECT_EQ(prefs.HasKey("SAVE_DATA3"), c.keepsOldKeys);
        // Only the chapter 2 case seeds this key, so there it proves that settings are emptied
        // too, not just save slots.
        EXPECT_FALSE(prefs.HasKey("TEXT_SPEED"));
        EXPECT_EQ(prefs.GetInt("CHAPTER_DATA", -1), c.chapter);
    }
}

// In by 0.02 a frame until full: 51 steps in single precision, the first
// at the scene's start (frame 0). Out by 0.02 a frame to 0.2: from just
// above 1.02 that takes 42 steps, each after a frame's wait. Then the title.
TEST(Splash, TheLogoFadesInAndOutThenTheTitleOpens) {
    SceneHarness harness(Registry(), "Splash");
    harness.RunUntil([&] { return harness.CurrentScene().Name() == "Title"; }, 200);
    // The fade-in's first step is on frame 0, so its 51st is on frame 50; 42 more frames bring the
    // load to frame 92.
    EXPECT_EQ(harness.FrameOf("シーン読み込み: Title"), 50u + 42u);
}

TEST(Title, TheFirstTapOpensTheMenuAndTheSecondChapterEntryOnlyWhenItWasReached) {
    for (const int chapter : {1, 2}) {
        SceneHarness harness(Registry(), "Title", Prepared([chapter](engine::PreferencesStore& p) {
                                 p.SetInt("UPDATE0", 1);
                                 p.SetInt("CHAPTER_DATA", chapter);
                             }));
        EXPECT_FALSE(harness.Find("newGameButton")->IsShown());
        harness.Press("tapButton");
        harness.RunFrames(1);
        EXPECT_TRUE(harness.Find("newGameButton")->IsShown());
        EXPECT_FALSE(harness.Find("tapButton")->IsShown());
        // Both values of chapter reach this line, so the entry must be hidden for 1 as well as
        // shown for 2.
        EXPECT_EQ(harness.Find("secondChapterButton")->IsShown(), chapter == 2);
        EXPECT_EQ(Played(harness, "Select"), 1);
    }
}

// Every position and counter key starts with a nonzero value, and the checks read with a default
// of -1, so a key that was merely removed would fail instead of passing as 0.
TEST(Title, ANewGameResetsThePositionAndTheCountersAndFadesIntoTheGame) {
    SceneHarness harness(Registry(), "Title", Prepared([](engine::PreferencesStore& p) {
                             p.SetInt("CHAPTER_DATA", 2);
                             p.SetInt("SECTION_DATA", 4);
                             p.SetInt("TALK_DATA", 30);
                             p.SetInt("FLAG1", 3);
                             p.SetInt("FLAGFLAG20", 1);
                             p.SetInt("NOW_MAP", 10);
                         }));
    harness.Press("tapButton");
    harness.RunFrames(1);
    harness.Press("newGameButton");
    harness.RunFrames(1);
    // Taken after the frame that handles the press, so the fade length below is counted from
    // there.
    const auto pressed = harness.Frame();
    auto& prefs = harness.Prefs();
    EXPECT_EQ(prefs.GetInt("CHAPTER_DATA", -1), 0);
    EXPECT_EQ(prefs.GetInt("SECTION_DATA", -1), 0);
    EXPECT_EQ(prefs.GetInt("TALK_DATA", -1), 0);
    EXPECT_EQ(prefs.GetInt("FLAG1", -1), 0);
    EXPECT_EQ(prefs.GetInt("FLAGFLAG20", -1), 1) << "script flags outlive a new game";
    EXPECT_EQ(prefs.GetInt("NOW_MAP", -1), 0) << "a finished game's last map is not this one's";
    EXPECT_TRUE(harness.Logged("Decide"));

    // Taps during the fade reach nothing, here or in the game after it.
    harness.RunUntil(
        [&] {
            // Checked before the input below, so this loop never taps the game itself. If
            // nowTalkNum moves later, the tap must have been left over from the fade.
            if (harness.CurrentScene().Name() == "Game") {
                return true;
            }
            harness.Click({960, 540});
            harness.PressKey(engine::Key::Space);
            return false;
        },
        200);
    EXPECT_EQ(harness.FrameOf("シーン読み込み: Game") - pressed, 101u);
    // Gives a leftover tap a few frames in which to advance the story before the position is
    // checked.
    harness.RunFrames(3);
    EXPECT_EQ(harness.CurrentScene().FindComponent<yonkai::StoryManager>()->nowTalkNum, 0);
}

// Answering no must leave the slot untouched, and the second round with yes must remove it.
// UPDATE0 has to read 1 afterwards, or the next splash would empty the store once more.
TEST(Title, TheDataResetAsksFirstAndThenEmptiesTheStore) {
    SceneHarness harness(Registry(), "Title", Prepared([](engine::PreferencesStore& p) {
                             p.SetInt("UPDATE0", 1);
                             p.SetString("SAVE_DATA0", "x");
                             p.SetInt("GAME_IN_PROGRESS", 1);
                         }));
    harness.Press("tapButton");
    harness.RunFrames(1);
    EXPECT_TRUE(harness.Find("continueButton")->IsShown());
    harness.Press("resetButton");
    harness.RunFrames(1);
    harness.Press("noButton");
    harness.RunFrames(1);
    EXPECT_TRUE(harness.Prefs().HasKey("SAVE_DATA0"));
    harness.Press("resetButton");
    harness.RunFrames(1);
    harness.Press("yesButton");
    harness.RunFrames(1);
    EXPECT_FALSE(harness.Prefs().HasKey("SAVE_DATA0"));
    EXPECT_EQ(harness.Prefs().GetInt("UPDATE0", 0), 1);
    EXPECT_FALSE(harness.Find("continueButton")->IsShown());
}

TEST(Title, TheHiddenControlOpensTheDebugPanelAfterItsThreshold) {
    SceneHarness harness(Registry(), "Title");
    auto& title = *harness.CurrentScene().FindComponent<yonkai::TitleManager>();
    // Ten calls leave the panel hidden and the eleventh opens it, so the threshold has to be
    // passed, not just reached.
    for (int press = 0; press < 10; ++press) {
        title.DebugButton();
    }
    EXPECT_FALSE(title.debugButtons->IsShown());
    title.DebugButton();
    EXPECT_TRUE(title.debugButtons->IsShown());
    // The arguments are steps for chapter, section and line, and they add up over the calls. From
    // the start they give chapter 1, section 3 and 10 - 1 = 9 lines further, which is stored as
    // TALK_DATA 9 because positions count from 0.
    title.MoveDebugTarget(1, 0);
    title.MoveDebugTarget(0, 3);
    title.MoveDebugTarget(0, 0, 10);
    title.MoveDebugTarget(0, 0, -1);
    title.StartAtDebugTarget();
    EXPECT_EQ(harness.Prefs().GetInt("CHAPTER_DATA", -1), 1);
    EXPECT_EQ(harness.Prefs().GetInt("SECTION_DATA", -1), 3);
    EXPECT_EQ(harness.Prefs().GetInt("TALK_DATA", -1), 9) << "line 10, position 9";
}

// Slot 4's keys carry the slot number at their end. A load copies them to the working keys:
// TALK_DATA4 of 2 becomes position 2, the third line, and FLAG20_SAVE4 becomes FLAGFLAG20.
// GAME_IN_PROGRESS is not seeded, so the load itself has to set it.
TEST(Title, ALoadFromTheTitleStartsTheGameAtTheSavedLine) {
    SceneHarness harness(Registry(), "Title", Prepared([](engine::PreferencesStore& p) {
                             p.SetInt("USING_SAVE_NUM4", 1);
                             p.SetString("SAVE_DATA4", "2026年01月01日12時00分00秒\n:三行目");
                             p.SetInt("CHAPTER_DATA4", 0);
                             p.SetInt("SECTION_DATA4", 0);
                             p.SetInt("TALK_DATA4", 2);
                             p.SetInt("FLAG20_SAVE4", 1);
                         }));
    harness.Press("tapButton");
    harness.RunFrames(1);
    harness.Press("loadGameButton");
    harness.RunFrames(1);
    harness.Press("loadButton4");
    harness.RunFrames(1);
    harness.Press("yesButton");
    harness.RunUntil([&] { return harness.CurrentScene().Name() == "Game"; }, 200);
    EXPECT_EQ(harness.CurrentScene().FindComponent<yonkai::StoryManager>()->nowTalkNum, 2);
    EXPECT_EQ(harness.Prefs().GetInt("FLAGFLAG20", 0), 1) << "the slot's flags came back";
    EXPECT_EQ(harness.Prefs().GetInt("GAME_IN_PROGRESS", 0), 1);
}

TEST(Title, AStoreThatIsNotAsItShouldBeIsToldInTheWindow) {
    const struct {
        const char* what;
        std::function<std::filesystem::path(const std::filesystem::path&)> place;
        const char* told;  // empty: nothing to tell
    } cases[] = {
        {"a sound store", [](const auto& dir) { return dir / "data"; }, ""},
        {"a damaged store",
         [](const auto& dir) {
             std::filesystem::create_directories(dir / "data");
             // A run of 'x' has no SQLite header, so the file cannot be opened as a database. The
             // temporary stream closes at the end of the statement, before the harness looks at
             // the file.
             std::ofstream(dir / "data" / "prefs.sqlite3") << std::string(8192, 'x');
             return dir / "data";
         },
         "壊れていた"},
        {"a folder that cannot be made",
         [](const auto& dir) {
             // A plain file takes the place of the parent folder, so creating "data" below it must
             // fail.
             std::ofstream(dir / "in-the-way") << "a file";
             return dir / "in-the-way" / "data";
         },
         "保存されません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the harness so that it is destroyed after it; the folder outlasts the
        // store that lives in it.
        testing_support::TempDir dir;
        SceneHarness::Options options;
        options.dataDir = c.place(dir.Path());
        SceneHarness harness(Registry(), "Title", options);
        const auto* notice = dynamic_cast<engine::Label*>(harness.Find("storeNotice"));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->IsShown(), *c.told != '\0');
        // An empty told is found in any text, so for the sound store only the IsShown check above
        // has any force.
        EXPECT_NE(notice->Text().find(c.told), std::string::npos) << notice->Text();
    }
}

// A key of -1 means fading out and 1 means brightening. Enabling sets the alpha to 0 at once, the
// first frame only turns key to 1, and the second is the first to raise the alpha.
TEST(Blink, EnabledAgainWhileFadingOutItStartsDarkAndBrightensFromTheNextTick) {
    SceneHarness harness(Registry(), "Title");
    auto& blink = *harness.CurrentScene().FindComponent<yonkai::Blink>();
    harness.RunFrames(70);  // past full brightness: fading out
    ASSERT_EQ(blink.key, -1);
    blink.SetEnabled(false);
    blink.SetEnabled(true);
    EXPECT_FLOAT_EQ(blink.fadeObj->GetColor().a, 0.0f);
    harness.RunFrames(1);
    EXPECT_EQ(blink.key, 1);
    EXPECT_FLOAT_EQ(blink.fadeObj->GetColor().a, 0.0f);
    harness.RunFrames(1);
    EXPECT_GT(blink.fadeObj->GetColor().a, 0.0f);
}

TEST(ChapterChange, TheFirstChaptersCardTakesOneTapAfterItsFadeAndStartsTheChapter) {
    SceneHarness harness(Registry(), "ChapterChange", Prepared([](engine::PreferencesStore& p) {
                             p.SetInt("CHAPTER_DATA", 1);
                             p.SetInt("SECTION_DATA", 0);
                             p.SetInt("TALK_DATA", 57);
                         }));
    auto& card = *harness.CurrentScene().FindComponent<yonkai::ChapterChangeManager>();
    // The seeded 57 is already gone before the test has run a frame: opening the card resets the
    // position.
    EXPECT_EQ(harness.Prefs().GetInt("TALK_DATA", -1), 0);
    EXPECT_EQ(card.titleText->Text(), "第１章");
    EXPECT_EQ(card.subText->Text(), "Quorlith");
    // 51 steps of 0.05 s, three frames each at 1/60 s.
    for (int frame = 0; frame < 150; ++frame) {
        harness.Click({960, 540});
        harness.RunFrames(1);
        ASSERT_FALSE(card.touched) << "a tap during the fade-in, frame " << frame;
    }
    harness.RunUntil([&] { return card.canTap; }, 20);
    harness.Click({960, 540});
    harness.RunFrames(1);
    EXPECT_TRUE(card.touched);
    harness.RunUntil([&] { return harness.CurrentScene().Name() == "Game"; }, 400);
    EXPECT_EQ(harness.Prefs().GetInt("CHAPTER_DATA", -1), 1);
}

// The taps sent while waiting must neither shorten the 300 frames, 5 seconds at 1/60 s, nor load
// the chapter. CHAPTER_DATA stays 2, the value for which the title shows its second chapter entry.
TEST(ChapterChange, AChapterStillToComeShowsTheNoticeAndReturnsToTheTitleByItself) {
    SceneHarness harness(Registry(), "ChapterChange", Prepared([](engine::PreferencesStore& p) {
                             p.SetInt("CHAPTER_DATA", 2);
                             p.SetInt("TALK_DATA", 40);
                         }));
    auto& card = *harness.CurrentScene().FindComponent<yonkai::ChapterChangeManager>();
    EXPECT_EQ(card.titleText->Text(), "第２章");
    EXPECT_EQ(card.subText->Text(), "Brevanne");
    harness.RunUntil([&] { return card.waitObj->IsShown(); }, 200);
    const auto noticeShown = harness.Frame();
    harness.RunUntil(
        [&] {
            // Ends the loop before another click, so no tap lands on the title scene.
            if (harness.CurrentScene().Name() == "Title") {
                return true;
            }
            harness.Click({960, 540});
            return false;
        },
        400);
    EXPECT_EQ(harness.FrameOf("シーン読み込み: Title") - noticeShown, 300u);
    EXPECT_FALSE(harness.Logged("チャプター読み込み")) << "no tap was taken";
    EXPECT_EQ(harness.Prefs().GetInt("TALK_DATA", -1), 0);
    EXPECT_EQ(harness.Prefs().GetInt("CHAPTER_DATA", -1), 2);
}

}  // namespace

/*
 * Runs LoadStory on scripts written to a temporary assets folder and checks the list it returns,
 * the line it takes, the stage and music calls it makes and the errors it logs. The fixture gives
 * the loader in-memory preferences and passes one recorder as both the stage and the music player,
 * so the calls to the two land in a single ordered list. A test writes a script, stores chapter,
 * section and line numbers, then loads and compares. Recorded calls and log lines pile up from
 * load to load, so a test that loads repeatedly clears what it is about to compare.
 */
#include "story/StoryLoader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/storage/PreferencesStore.h"
#include "story/ScriptText.h"
#include "story/StoryStage.h"
#include "support/TempDir.h"
#include "system/MusicPlayer.h"

namespace {

using story_testing::Script;
using story_testing::ScriptRow;
using yonkai::Define;
using Col = Define::CSVdata;

// Records what the loader does to the screen and the music, in order.
struct Recorder : yonkai::StoryStage, yonkai::MusicPlayer {
    std::vector<std::string> calls;
    void ClearStage() override { calls.push_back("ClearStage"); }
    void ShowBackgroundAtOnce(Define::Place place) override {
        // Places and tracks are kept by name, so an expected entry reads "Background Corridor_N"
        // and a mismatch prints as text.
        calls.push_back("Background " + std::string(yonkai::NameOf(place)));
    }
    void SetBGM(yonkai::BgmTrack bgm) override {
        calls.push_back("SetBGM " + std::string(yonkai::NameOf(bgm)));
    }
};

struct StoryLoaderTest : ::testing::Test {
    testing_support::TempDir assets;
    engine::Log log;
    // Holds lines of every level, since the "LoadStory" line is checked too; Errors() filters out
    // the rest.
    std::vector<engine::LogLine> logged;
    std::unique_ptr<engine::PreferencesStore> prefs = engine::PreferencesStore::InMemory(log);
    engine::Resources resources{assets.Path(), log};
    const yonkai::CSVReader reader{};
    Recorder recorder;
    // Stays below the members it is built from: members are constructed from top to bottom, and
    // this initialiser uses resources, prefs, log, reader and recorder.
    yonkai::StoryLoader loader{resources, *prefs, log, reader, recorder, recorder};

    void SetUp() override {
        log.Subscribe([this](const engine::LogLine& line) { logged.push_back(line); });
    }

    void WriteScript(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(assets.Path() / "CSVdata");
        // Binary mode keeps each "\n" a single byte on every platform. The stream is a temporary,
        // so the file is flushed and closed when this statement ends, before a load can read it.
        std::ofstream(assets.Path() / "CSVdata" / (name + ".csv"), std::ios::binary) << text;
    }

    // Three lines in three places, numbered 10, 20, 30.
    void WriteThreeLines(const std::string& name) {
        // Each line has a place of its own, so the recorded background tells which line was taken.
        WriteScript(name, Script({ScriptRow({{Col::TalkNum, "10"}, {Col::Place, "教室-夜"}}),
                                  ScriptRow({{Col::TalkNum, "20"}, {Col::Place, "廊下-夜"}}),
                                  ScriptRow({{Col::TalkNum, "30"}, {Col::Place, "図書室-夜"}})}));
    }

    // Builds its list from logged at each call, so clearing logged is enough to start afresh.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : logged) {
            if (line.level == engine::LogLevel::Error) {
                errors.push_back(line.message);
            }
        }
        return errors;
    }
};

// The stored line counts list entries from zero: 1 takes the second row, whose TalkNum is 20, not
// the row numbered 1.
TEST_F(StoryLoaderTest, LoadsTheStoredSectionAndTakesTheStoredLine) {
    EXPECT_EQ(yonkai::StoryResourceName(1, 12), "CSVdata/Chapter1 - Section12");
    WriteThreeLines("Chapter1 - Section12");
    prefs->SetInt(Define::chapterData, 1);
    prefs->SetInt(Define::sectionData, 12);
    prefs->SetInt(Define::talkData, 1);

    const yonkai::LoadedStory loaded = loader.LoadStory();

    ASSERT_EQ(loaded.storyDataList.size(), 3u);
    EXPECT_EQ(loaded.nowTalkNum, 1);
    EXPECT_EQ(loaded.nowTalkData.talkNum, 20);
    // Compares pointers, not contents: the current line shares its array with the list entry it
    // came from.
    EXPECT_EQ(loaded.nowTalkData.chara.get(), loaded.storyDataList[1].chara.get());
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"ClearStage", "Background Corridor_N", "SetBGM None"}));
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.front().message, "LoadStory");
    EXPECT_TRUE(Errors().empty());
}

// A negative position becomes 0 without an error; one past the end becomes the last line with one
// error. With three lines, a stored 3 gives 2, whose TalkNum is 10 * (2 + 1) = 30. Chapter and
// section are never stored here, and the script read is that of chapter 0, section 0.
TEST_F(StoryLoaderTest, TheStoredPositionIsKeptInsideTheList) {
    WriteThreeLines("Chapter0 - Section0");
    struct Case {
        int stored;
        int taken;
        bool reported;
    };
    const Case cases[] = {
        {-3, 0, false}, {0, 0, false}, {2, 2, false}, {3, 2, true}, {1000, 2, true}};
    for (const Case& c : cases) {
        logged.clear();
        prefs->SetInt(Define::talkData, c.stored);
        const yonkai::LoadedStory loaded = loader.LoadStory();
        EXPECT_EQ(loaded.nowTalkNum, c.taken) << c.stored;
        EXPECT_EQ(loaded.nowTalkData.talkNum, 10 * (c.taken + 1)) << c.stored;
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), c.reported ? 1u : 0u) << c.stored;
        if (c.reported) {
            EXPECT_NE(errors[0].find("CSVdata/Chapter0 - Section0"), std::string::npos)
                << errors[0];
            // The error must quote the number as stored, not the one it was corrected to.
            EXPECT_NE(errors[0].find("TALK_DATA " + std::to_string(c.stored)), std::string::npos)
                << errors[0];
        }
    }
}

// Section 9 has no file, while section 1 has one whose rows are a header and a row with an empty
// first cell. Both must end as position 0 despite the stored 4. No background call is expected, as
// there is no line to take a place from, but the stage is still cleared and the music set.
TEST_F(StoryLoaderTest, AMissingOrEmptyScriptGivesAnEmptyListAndIndexesNothing) {
    WriteScript("Chapter2 - Section1", "header only\n,blank first cell\n");
    const std::pair<int, std::string> sections[] = {{9, "CSVdata/Chapter2 - Section9"},
                                                    {1, "CSVdata/Chapter2 - Section1"}};
    for (const auto& [section, name] : sections) {
        logged.clear();
        recorder.calls.clear();
        prefs->SetInt(Define::chapterData, 2);
        prefs->SetInt(Define::sectionData, section);
        prefs->SetInt(Define::talkData, 4);

        const yonkai::LoadedStory loaded = loader.LoadStory();

        EXPECT_TRUE(loaded.storyDataList.empty()) << name;
        EXPECT_EQ(loaded.nowTalkNum, 0) << name;
        EXPECT_EQ(loaded.nowTalkData.action, Define::Action::None) << name;
        EXPECT_EQ(recorder.calls, (std::vector<std::string>{"ClearStage", "SetBGM None"})) << name;
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u) << name;
        // rfind with start 0 can match only at the beginning, so this asks whether the message
        // starts with the name.
        EXPECT_EQ(errors[0].rfind(name + ": ", 0), 0u) << errors[0];
    }
}

TEST_F(StoryLoaderTest, RowFaultsAreReportedAgainstTheResourceName) {
    WriteScript("Chapter0 - Section0", Script({"1,Tirel"}));
    const yonkai::LoadedStory loaded = loader.LoadStory();
    ASSERT_EQ(loaded.storyDataList.size(), 1u);
    EXPECT_EQ(loaded.nowTalkData.actor, Define::Chara::Tirel);
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("CSVdata/Chapter0 - Section0:2: ", 0), 0u) << errors[0];
}

}  // namespace

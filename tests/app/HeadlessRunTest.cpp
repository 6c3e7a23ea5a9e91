#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/PreferencesStore.h"
#include "support/SceneHarness.h"
#include "support/TempDir.h"

namespace {

struct RunResult {
    int status;
    std::string output;
};

// Runs the game binary with `arguments` and collects its standard output.
RunResult RunGame(const std::string& arguments) {
    const std::string command =
        std::string("'") + YONKAI_GAME_BINARY + "' " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    const int status = pipe != nullptr ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

struct HeadlessRunTest : ::testing::Test {
    testing_support::TempDir dir;
    // A run ends by storing the line it stood on, so runs that must start
    // from the beginning each get a data folder of their own.
    std::string Common(const std::string& data = "data") {
        return "--headless --scene Game --data-dir '" + (dir / data).string() + "' --assets '" +
               testing_support::FixtureAssets().string() + "'";
    }
};

// The fixture section's lines have no text, so each is done a frame after
// it is shown and the next tap moves on at once.
TEST_F(HeadlessRunTest, TheTraceShowsScriptedInputTakingEffectOnItsFrames) {
    std::ofstream(dir / "input.txt") << "# a tap, then a key\n3 click 960 400\n5 key space\n";
    const RunResult run =
        RunGame(Common() + " --frames 8 --trace --input '" + (dir / "input.txt").string() + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("0\tI\tアクションチェック0\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("3\tI\tアクションチェック1\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("5\tI\tアクションチェック2\n"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "prefs.sqlite3"));
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "yonkai.log"));
}

TEST_F(HeadlessRunTest, UntilLogStopsAfterTheFrameThatLoggedItOrExitsWithThree) {
    std::ofstream(dir / "input.txt") << "4 key space\n9 key space\n";
    const std::string input = " --input '" + (dir / "input.txt").string() + "'";

    const RunResult found =
        RunGame(Common() + input + " --trace --frames 100 --until-log 'アクションチェック1'");
    EXPECT_EQ(found.status, 0);
    EXPECT_EQ(found.output.find("アクションチェック2"), std::string::npos)
        << "the run went on past frame 4";

    const RunResult missed =
        RunGame(Common("other") + input + " --frames 6 --until-log 'アクションチェック2'");
    EXPECT_EQ(missed.status, 3);
}

TEST_F(HeadlessRunTest, AGameEndedByTheWindowOrATerminationSignalComesBackToItsLine) {
    std::ofstream(dir / "input.txt") << "3 key space\n5 key space\n";
    const std::string input = " --input '" + (dir / "input.txt").string() + "'";
    ASSERT_EQ(RunGame(Common() + input + " --frames 8").status, 0);
    const RunResult resumed = RunGame(Common() + " --frames 2 --trace");
    EXPECT_NE(resumed.output.find("アクションチェック2"), std::string::npos) << resumed.output;

    // SIGTERM ends the game at the end of its frame, as closing the window does.
    const std::string command = std::string("'") + YONKAI_GAME_BINARY + "' " + Common("signalled") +
                                input +
                                " --frames 100000000 >/dev/null 2>&1 & pid=$!; sleep 1; kill -TERM "
                                "$pid; wait $pid";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const RunResult afterSignal = RunGame(Common("signalled") + " --frames 2 --trace");
    EXPECT_NE(afterSignal.output.find("アクションチェック2"), std::string::npos)
        << afterSignal.output;
}

// The shipped prologue, from its first map line: the map opens with its
// button, a room is picked by name on its floor, and the move shows the
// room's section from its first line.
TEST_F(HeadlessRunTest, TheShippedGameMovesThroughTheMapToTheRoomPicked) {
    {
        engine::Log log;
        auto prefs = engine::PreferencesStore::Open(dir / "data" / "prefs.sqlite3", log);
        prefs->SetInt("SECTION_DATA", 1);
        prefs->SetInt("TALK_DATA", 53);  // line 54, the first map line
        ASSERT_TRUE(prefs->Commit());
    }
    std::ofstream(dir / "input.txt") << "200 press mapButton\n220 press floorButton1\n"
                                        "230 press ClubRoom\n240 press moveButton\n"
                                        "# a tap finishes the new line at once, which writes it\n"
                                        "470 key space\n";
    const RunResult run = RunGame("--headless --scene Game --data-dir '" + (dir / "data").string() +
                                  "' --assets '" YONKAI_GAME_ASSETS
                                  "' --trace --frames 900 "
                                  "--until-log 'TranslateText : 新聞部の部室は' --input '" +
                                  (dir / "input.txt").string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("\tI\tmapNum0\n"), std::string::npos);
    EXPECT_NE(run.output.find("\tI\t遷移先セクション2\n"), std::string::npos);
    EXPECT_NE(run.output.find("\tI\tチェンジセクション2  tnum0\n"), std::string::npos);
    EXPECT_EQ(run.output.find("\tE\t"), std::string::npos) << run.output;
}

// Through the menu as a player would: a save to slot 3 at the fourth line,
// three lines more, then a load of slot 3, which shows the fourth line again.
TEST_F(HeadlessRunTest, TheShippedGameLoadsTheLineItSavedAt) {
    std::ofstream input(dir / "input.txt");
    // Two taps a line: one finishes its typing, the next moves on.
    for (int frame = 10; frame <= 60; frame += 10) {
        input << frame << " key space\n";
    }
    input << "100 press configButton\n140 press saveMenuButton\n160 press saveButton3\n"
             "170 press yesButton\n200 key escape\n";
    for (int frame = 220; frame <= 270; frame += 10) {
        input << frame << " key space\n";
    }
    input << "300 press loadMenuButton\n320 press loadButton3\n330 press yesButton\n";
    input.close();
    const RunResult run =
        RunGame("--headless --scene Game --data-dir '" + (dir / "data").string() +
                "' --assets '" YONKAI_GAME_ASSETS "' --trace --frames 700 --input '" +
                (dir / "input.txt").string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::size_t saved = run.output.find("\tI\tChapter0 Section0 talkNum3\n");
    const std::size_t playedOn = run.output.find("\tI\tアクションチェック6\n");
    const std::size_t reloaded = run.output.find("\tI\tReload\n");
    ASSERT_NE(saved, std::string::npos) << run.output;
    ASSERT_NE(playedOn, std::string::npos) << run.output;
    ASSERT_NE(reloaded, std::string::npos) << run.output;
    EXPECT_LT(saved, playedOn);
    EXPECT_NE(run.output.find("\tI\tアクションチェック3\n", reloaded), std::string::npos)
        << "after the load the saved line is shown again";
    EXPECT_EQ(run.output.find("\tE\t"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "cap_3.png"));

    // Ended in the middle of the load's fades, the game comes back to the
    // loaded line all the same.
    const RunResult cut = RunGame("--headless --scene Game --data-dir '" + (dir / "cut").string() +
                                  "' --assets '" YONKAI_GAME_ASSETS "' --frames 400 --input '" +
                                  (dir / "input.txt").string() + "'");
    ASSERT_EQ(cut.status, 0);
    const RunResult resumed =
        RunGame("--headless --scene Game --data-dir '" + (dir / "cut").string() +
                "' --assets '" YONKAI_GAME_ASSETS "' --trace --frames 2");
    EXPECT_NE(resumed.output.find("\tI\tアクションチェック3\n"), std::string::npos)
        << resumed.output;
}

// Runs the shipped game from the title (or from the splash before it) with
// the given input until the prologue's first line, and checks that the run
// logged `steps` in that order and no error.
void ExpectANewGame(const testing_support::TempDir& dir, const std::string& input,
                    const std::string& firstScene, std::initializer_list<const char*> steps) {
    std::ofstream(dir / "input.txt") << input;
    const RunResult run =
        RunGame("--headless " + firstScene + " --data-dir '" + (dir / "data").string() +
                "' --assets '" YONKAI_GAME_ASSETS
                "' --trace --frames 400 "
                "--until-log アクションチェック0 --input '" +
                (dir / "input.txt").string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    std::size_t at = 0;
    for (const char* step : steps) {
        at = run.output.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << " missing from\n" << run.output;
    }
    EXPECT_EQ(run.output.find("\tE\t"), std::string::npos) << run.output;
}

// Launched with an empty data folder: the splash, the title, a tap, a new
// game and the prologue's first line.
TEST_F(HeadlessRunTest, TheShippedGameOpensOnTheSplashAndStartsANewGameFromTheTitle) {
    ExpectANewGame(dir, "100 press tapButton\n110 press newGameButton\n", "",
                   {"\tI\tシーン読み込み: Splash\n", "\tI\tUpdated 0\n",
                    "\tI\tシーン読み込み: Title\n", "\tI\tTapAction\n", "\tI\tInitGameData\n",
                    "\tI\tシーン読み込み: Game\n", "\tI\tアクションチェック0\n"});
}

// The same with nothing but a controller: A taps the title, the stick brings
// the focus to the first entry of its menu (はじめから, with no game to go on
// with) and A presses it.
TEST_F(HeadlessRunTest, AControllerAloneStartsANewGameFromTheTitle) {
    ExpectANewGame(dir, "100 pad a\n110 stick 0 0.9\n112 stick 0 0\n120 pad a\n", "--scene Title",
                   {"100\tI\tTapAction\n", "120\tI\tTapAction\n", "\tI\tInitGameData\n",
                    "\tI\tシーン読み込み: Game\n", "\tI\tアクションチェック0\n"});
}

// --warp starts the game at a line of a section with the flags given, so an
// author sees a scene as a player reaching it would.
TEST_F(HeadlessRunTest, AWarpStartsTheGameAtTheLineWithTheFlagsGiven) {
    const RunResult run = RunGame("--headless --data-dir '" + (dir / "data").string() +
                                  "' --assets '" YONKAI_GAME_ASSETS
                                  "' --trace --frames 3 --warp 1:12:105 "
                                  "--flag FLAG20=1 --flag FLAG3=1 --flag NOW_MAP=10");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("\tI\tシーン読み込み: Game\n"), std::string::npos);
    EXPECT_EQ(run.output.find("シーン読み込み: Splash"), std::string::npos);
    // Line 105 checks FLAG20, which holds, so the story goes on at line 107.
    EXPECT_NE(run.output.find("\tI\tアクションチェック104\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\tI\tフラグTrue\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\tI\tアクションチェック106\n"), std::string::npos) << run.output;

    engine::Log log;
    auto prefs = engine::PreferencesStore::Open(dir / "data" / "prefs.sqlite3", log);
    EXPECT_EQ(prefs->GetInt("FLAGFLAG20", 0), 1);
    EXPECT_EQ(prefs->GetInt("FLAG3", 0), 1) << "FLAG3 is the once-flag, kept as it is";
    EXPECT_EQ(prefs->GetInt("NOW_MAP", 0), 10);
}

TEST_F(HeadlessRunTest, MistakesOnTheCommandLineAreRefused) {
    EXPECT_EQ(RunGame(Common() + " --frames zero").status, 2);
    for (const char* warp : {"1:2", "1:2:0", "a:2:3", "1:-2:3", "1:2:3:4"}) {
        EXPECT_EQ(RunGame(Common() + " --frames 1 --warp " + warp).status, 2) << warp;
    }
    for (const char* flag : {"FLAG20", "=1", "FLAG20=x"}) {
        EXPECT_EQ(RunGame(Common() + " --frames 1 --flag " + flag).status, 2) << flag;
    }
    EXPECT_EQ(RunGame("--trace").status, 2);
    EXPECT_EQ(RunGame(Common() + " --frames 2 --scene NoSuchScene").status, 2);
    std::ofstream(dir / "bad.txt") << "1 jump\n";
    EXPECT_EQ(RunGame(Common() + " --input '" + (dir / "bad.txt").string() + "'").status, 2);
    EXPECT_EQ(RunGame("--headless --frames 1 --assets '" + (dir / "none").string() +
                      "' --data-dir '" + (dir / "data").string() + "'")
                  .status,
              1);
}

}  // namespace

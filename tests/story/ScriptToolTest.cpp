/*
 * Runs the script tool as a separate process on fixture files and compares its exit status, output
 * and error text with what is expected. RunTool sends both streams to files in a temporary folder
 * and reads them back before that folder goes.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TempDir.h"

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(YONKAI_TEST_FIXTURES) / "story";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, with no error of its own.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the tool in the fixture folder, so that its messages name the file as
// given.
ToolRun RunTool(const std::string& command, const std::string& file) {
    testing_support::TempDir dir;
    // The quotes keep paths with spaces whole, so neither a path nor the file name may hold a
    // single quote. If the cd fails, the tool is not started.
    const std::string line = "cd '" + kFixtures.string() + "' && '" YONKAI_SCRIPT_TOOL "' " +
                             command + " '" + file + "' >'" + (dir / "out").string() + "' 2>'" +
                             (dir / "err").string() + "'";
    const int raw = std::system(line.c_str());
    // std::system returns a wait status, not the exit code, so it is decoded first; -1 stands for
    // a shell that did not exit normally.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(dir / "out"), ReadFile(dir / "err")};
}

TEST(ScriptTool, ParsePrintsTheRowsOfTheCSVReader) {
    const ToolRun run = RunTool("parse", "small.csv");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, ReadFile(kFixtures / "small.parse.jsonl"));
    EXPECT_EQ(run.err, "");
}

TEST(ScriptTool, LoadPrintsTheLineRecords) {
    const ToolRun run = RunTool("load", "small.csv");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, ReadFile(kFixtures / "small.load.jsonl"));
    EXPECT_EQ(run.err, "");
}

TEST(ScriptTool, LoadReportsABrokenScriptLikeACompilerAndFails) {
    const ToolRun run = RunTool("load", "broken.csv");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, ReadFile(kFixtures / "broken.load.jsonl"));
    EXPECT_EQ(run.err, ReadFile(kFixtures / "broken.errors.txt"));
}

TEST(ScriptTool, AWrongCommandLineOrAMissingFileFails) {
    // Status 2 marks a wrong command, while a script that is broken or cannot be found gives 1.
    EXPECT_EQ(RunTool("compile", "small.csv").status, 2);
    const ToolRun missing = RunTool("load", "no-such.csv");
    EXPECT_EQ(missing.status, 1);
    // rfind from position 0 tests for a prefix, which leaves the wording after the file name open.
    EXPECT_EQ(missing.err.rfind("no-such.csv: ", 0), 0u) << missing.err;
}

}  // namespace

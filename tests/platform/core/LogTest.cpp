/*
 * Exercises the engine's log through its subscribers and its file. Lines go in with Info or Error,
 * and the tests then compare what the callbacks collected or read the file back from a temporary
 * directory. They cover subscriptions changed during delivery, rotation at a size limit and
 * writing from two threads.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "support/TempDir.h"

namespace {

TEST(LogTest, SubscribersMayAddAndRemoveSubscribersWhileALineIsDelivered) {
    engine::Log log;
    std::vector<std::string> seen;
    engine::Log::SubscriptionId second = 0;
    // The callback holds first by reference and runs only at the first Info, so by then it reads
    // the id that Subscribe returned.
    engine::Log::SubscriptionId first = log.Subscribe([&](const engine::LogLine& line) {
        seen.push_back("first:" + line.message);
        log.Unsubscribe(first);
        log.Unsubscribe(second);  // removed before its turn: it never sees this line
        log.Subscribe([&](const engine::LogLine& l) { seen.push_back("late:" + l.message); });
    });
    second = log.Subscribe(
        [&](const engine::LogLine& line) { seen.push_back("second:" + line.message); });

    log.Info("one");
    log.Error("two");
    EXPECT_EQ(seen, (std::vector<std::string>{"first:one", "late:two"}));
}

TEST(LogTest, TheFileIsBoundedByRotation) {
    testing_support::TempDir dir;
    engine::Log log;
    ASSERT_TRUE(log.AttachFile(dir / "yonkai.log", 1000));
    for (int i = 0; i < 200; ++i) {
        log.Info("行 " + std::to_string(i));
    }
    // The limit is 1000 bytes, and the extra 100 leave room for a line that crosses it. The 200
    // messages alone come to 1290 bytes, so one file cannot hold them.
    EXPECT_LE(std::filesystem::file_size(dir / "yonkai.log"), 1100u);
    EXPECT_LE(std::filesystem::file_size(dir / "yonkai.log.1"), 1100u);
    std::ifstream in(dir / "yonkai.log");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("I 行 199"), std::string::npos);
}

// The start writes from several threads at once: every line reaches the
// file and the subscribers whole.
TEST(LogTest, LinesFromSeveralThreadsArriveWhole) {
    testing_support::TempDir dir;
    engine::Log log;
    ASSERT_TRUE(log.AttachFile(dir / "yonkai.log"));
    // Both threads raise this plain int, so an exact count relies on the log calling its
    // subscribers one at a time.
    int delivered = 0;
    log.Subscribe([&](const engine::LogLine&) { ++delivered; });
    constexpr int kLines = 500;
    {
        // The jthread joins at the closing brace of this block, so both writers are done before
        // the counts are read.
        std::jthread other([&] {
            for (int i = 0; i < kLines; ++i) {
                log.Info("fonts line");
            }
        });
        for (int i = 0; i < kLines; ++i) {
            log.Error("window line");
        }
    }
    EXPECT_EQ(delivered, 2 * kLines);
    std::ifstream in(dir / "yonkai.log");
    int whole = 0;
    for (std::string line; std::getline(in, line);) {
        whole += line.ends_with(" I fonts line") || line.ends_with(" E window line");
    }
    EXPECT_EQ(whole, 2 * kLines);
}

}  // namespace

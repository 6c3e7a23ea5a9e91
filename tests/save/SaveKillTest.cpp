/*
 * Starts a child program that saves, kills it with SIGKILL after a random delay and examines what
 * is left on disk, 200 times over. Each round waits for the child's ready file, kills and reaps
 * the child, and only then opens the SQLite store, so the child no longer writes while it is read.
 * The prefs table is read into a map, and the entries of each used slot are compared with the
 * number encoded in that slot's label. The directory is kept between rounds, so each child after
 * the first starts from what a killed one left behind.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "save/SaveKillEncoding.h"
#include "save/SlotKeys.h"
#include "support/TempDir.h"

namespace {

class Store {
public:
    // sqlite3_open normally gives back a handle even when it fails, so the error text can be read
    // from it and the destructor closes it in both cases.
    explicit Store(const std::filesystem::path& path) {
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
            ADD_FAILURE() << "the store does not open: " << sqlite3_errmsg(db);
        }
    }
    ~Store() { sqlite3_close(db); }

    // Gives the first column of the first row, or an empty string when the statement does not
    // prepare, has no row or gives NULL. Compared with "ok", each of these shows up as a mismatch.
    std::string Text(const std::string& sql) const {
        sqlite3_stmt* stmt = nullptr;
        std::string text;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0) != nullptr) {
            text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        // The column's text belongs to the statement, so it was copied before this frees it. After
        // a failed prepare stmt is null, which finalize accepts.
        sqlite3_finalize(stmt);
        return text;
    }
    // Every key of the store at once: reading a whole slot key by key would
    // take most of the test's time.
    std::map<std::string, std::string> All() const {
        std::map<std::string, std::string> all;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                const auto* value = sqlite3_column_text(stmt, 1);
                all[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
                    value != nullptr ? reinterpret_cast<const char*>(value) : "";
            }
        }
        sqlite3_finalize(stmt);
        return all;
    }

private:
    sqlite3* db = nullptr;
};

// A PNG file that was cut short lacks the chunk that ends every PNG.
bool EndsLikeAPng(const std::filesystem::path& path) {
    static constexpr unsigned char kEnd[] = {0,   0,   0,    0,    'I',  'E',
                                             'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    // Opened at its end, so that tellg gives the size. A file that does not open gives -1, which
    // the size test below turns into false.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const auto size = static_cast<std::streamoff>(in.tellg());
    if (size < static_cast<std::streamoff>(sizeof kEnd)) {
        return false;
    }
    in.seekg(size - static_cast<std::streamoff>(sizeof kEnd));
    unsigned char tail[sizeof kEnd];
    in.read(reinterpret_cast<char*>(tail), sizeof tail);
    return std::equal(std::begin(tail), std::end(tail), std::begin(kEnd));
}

pid_t StartChild(const std::filesystem::path& dir, unsigned seed) {
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string seedText = std::to_string(seed);
        // The child replaces itself at once with the saving program and gets the round number as
        // its seed.
        execl(YONKAI_SAVE_KILL_CHILD, YONKAI_SAVE_KILL_CHILD, dir.c_str(), seedText.c_str(),
              static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves without flushing the streams copied from the
        // parent, and since this is an ordinary exit, the WIFSIGNALED check stops the test.
        _exit(127);
    }
    return pid;
}

// Every used slot holds one whole save: its label's time, its position and
// all its copies carry the same number.
int CheckSlots(const std::map<std::string, std::string>& keys) {
    // A missing key gives a text that no expected value equals, so a lost entry fails the
    // comparison.
    auto value = [&keys](const std::string& key) {
        const auto it = keys.find(key);
        return it != keys.end() ? it->second : std::string("(absent)");
    };
    int used = 0;
    for (int n = 0; n < yonkai::kSlotCount; ++n) {
        if (value("USING_SAVE_NUM" + std::to_string(n)) != "1") {
            continue;
        }
        ++used;
        const std::string label = value("SAVE_DATA" + std::to_string(n));
        const int v = save_testing::ValueOfLabel(label);
        SCOPED_TRACE("slot " + std::to_string(n) + " label " + label);
        if (v < 0) {
            ADD_FAILURE() << "a label that no save wrote";
            continue;
        }
        EXPECT_EQ(value("TALK_DATA" + std::to_string(n)), std::to_string(save_testing::LineOf(v)));
        // The stored line counts from zero and the label's from one: TALK_DATA 4 goes with 行5.
        EXPECT_NE(label.find("行" + std::to_string(save_testing::LineOf(v) + 1)),
                  std::string::npos);
        // Only the first differing copy is reported; a slot mixed from two saves could otherwise
        // give a failure for each copy.
        std::string firstMismatch;
        for (const yonkai::SlotCopy& copy : yonkai::SlotCopies(n)) {
            if (firstMismatch.empty() && value(copy.slot) != std::to_string(v)) {
                firstMismatch = copy.slot + " = " + value(copy.slot);
            }
        }
        EXPECT_EQ(firstMismatch, "") << "a copy from another save";
    }
    return used;
}

TEST(SaveKill, SavesKilledAtAnyMomentLeaveEveryUsedSlotWholeAndNoPictureCut) {
    testing_support::TempDir dir;
    std::mt19937 random(20261224);
    int slotsUsed = 0;
    for (unsigned round = 0; round < 200; ++round) {
        // The last child's ready file would end the wait below at once, and the kill could come
        // before this child is ready.
        std::filesystem::remove(dir / "child-ready");
        const pid_t child = StartChild(dir.Path(), round);
        ASSERT_GT(child, 0);
        // Waits at most 2000 times 5 ms, ten seconds.
        for (int wait = 0; wait < 2000 && !std::filesystem::exists(dir / "child-ready"); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 450));
        kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped its file locks are gone too, so the store can be opened.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself in round " << round;

        const Store store(dir / "prefs.sqlite3");
        ASSERT_EQ(store.Text("PRAGMA integrity_check"), "ok") << "round " << round;
        // Overwritten in each round, so the check after the loop sees the last round's count.
        slotsUsed = CheckSlots(store.All());
        if (::testing::Test::HasFailure()) {
            FAIL() << "round " << round;
        }
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("cap_") && name.ends_with(".png")) {
                EXPECT_TRUE(EndsLikeAPng(entry.path())) << name << " is cut, round " << round;
            }
        }
    }
    EXPECT_GT(slotsUsed, 5) << "the child saved too seldom before it was killed";
}

}  // namespace

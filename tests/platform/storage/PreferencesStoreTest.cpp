/*
 * Checks a key-value store for ints, floats and strings that is kept in an SQLite file. Values set
 * are readable at once but reach the file only on Commit, so most tests write through one store,
 * let it go and read through a fresh one. Some tests prepare the file with plain SQLite calls or
 * junk bytes to see which files are kept, which are moved aside and how bad rows are read. Others
 * make writing fail, or kill a writing process, and check that earlier saves are still whole. Log
 * errors are collected because the number of messages is part of what is promised.
 */
#include "platform/storage/PreferencesStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace {

using engine::PreferencesStore;
using testing_support::TempDir;

struct PreferencesStoreTest : ::testing::Test {
    TempDir dir;
    engine::Log log;
    std::vector<engine::LogLine> errors;
    // Built from dir, so it must stay declared after it.
    std::filesystem::path file = dir / "prefs.sqlite3";

    void SetUp() override {
        log.Subscribe([this](const engine::LogLine& line) {
            if (line.level == engine::LogLevel::Error) {
                errors.push_back(line);
            }
        });
    }
    // Each call opens a new store on the same path. What it reads comes from the file and not from
    // another store's memory, which is how the tests tell committed values from pending ones.
    std::unique_ptr<PreferencesStore> Open() { return PreferencesStore::Open(file, log); }
};

TEST_F(PreferencesStoreTest, ValuesReadBackByTheirTypeAndOtherwiseAsTheDefault) {
    auto store = Open();
    store->SetInt("TALK_DATA", 12);
    store->SetFloat("AUTO_SPEED", 1.5f);
    store->SetString("SAVE_DATA3", "第1章 放課後");

    EXPECT_EQ(store->GetInt("TALK_DATA"), 12);
    EXPECT_FLOAT_EQ(store->GetFloat("AUTO_SPEED", 1.0f), 1.5f);
    EXPECT_EQ(store->GetString("SAVE_DATA3", "NO DATA"), "第1章 放課後");

    // Absent keys and keys of another type give the caller's default.
    EXPECT_EQ(store->GetInt("ABSENT"), 0);
    EXPECT_FLOAT_EQ(store->GetFloat("ABSENT", 1.0f), 1.0f);
    EXPECT_EQ(store->GetString("ABSENT", "NO DATA"), "NO DATA");
    // The key exists but holds a float, and no conversion is tried: the caller's default of -7
    // comes back, not 1.
    EXPECT_EQ(store->GetInt("AUTO_SPEED", -7), -7);
    EXPECT_FLOAT_EQ(store->GetFloat("TALK_DATA", 1.0f), 1.0f);
    EXPECT_EQ(store->GetString("TALK_DATA", "x"), "x");

    // Writing another type replaces the value and its type.
    store->SetString("TALK_DATA", "now text");
    // The old int 12 must not shine through once the key holds text.
    EXPECT_EQ(store->GetInt("TALK_DATA", -1), -1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferencesStoreTest, CommittedValuesSurviveReopeningAndUncommittedOnesDoNot) {
    {
        // The inner scope destroys this store before the file is opened again, with UNCOMMITTED
        // still pending. Destruction must not commit on its own.
        auto store = Open();
        store->SetInt("CHAPTER_DATA", 2);
        store->SetFloat("BGM_VOLUME", 0.25f);
        store->SetString("SAVE_DATA1", "テキスト");
        ASSERT_TRUE(store->Commit());
        EXPECT_EQ(store->CommitCount(), 1u);
        ASSERT_TRUE(store->Commit());
        EXPECT_EQ(store->CommitCount(), 1u) << "a commit with nothing to write leaves the file";
        store->SetInt("UNCOMMITTED", 1);
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("CHAPTER_DATA"), 2);
    EXPECT_FLOAT_EQ(store->GetFloat("BGM_VOLUME", 1.0f), 0.25f);
    EXPECT_EQ(store->GetString("SAVE_DATA1"), "テキスト");
    EXPECT_FALSE(store->HasKey("UNCOMMITTED"));
}

// Rows of the store's table that another program or a hand edit wrote: a
// value that is not of its row's kind, or does not fit it, reads as absent
// (so as the caller's default, like a key never written), with one error
// line for them all; a text keeps the bytes after a NUL, a key too.
TEST_F(PreferencesStoreTest, StoredValuesOfTheWrongTypeOrRangeReadAsAbsent) {
    // Letting the store create its file gives the rows below the real table to go into, in a file
    // the store will accept as its own.
    Open().reset();  // the store's own empty table
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The second column is the kind: 0 for int, 1 for float, 2 for text. 1099511627776 is two to
    // the 40th and does not fit an int, while -2147483648 is the smallest int and does. 1e300 is
    // beyond a float. An integer 1 stored under the float kind is still good and reads as 1.0, but
    // x'41' is a blob and not text, and kind 7 is none of the three.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES"
                           "('TALK_DATA1', 0, 12), ('TALK_DATA2', 0, 1099511627776),"
                           "('TALK_DATA3', 0, -2147483648), ('TALK_DATA4', 0, 'three'),"
                           "('TALK_DATA5', 0, 1.5), ('TALK_DATA6', 0, NULL),"
                           "('BGM_VOLUME', 1, 0.25), ('SE_VOLUME', 1, 1),"
                           "('AUTO_SPEED', 1, 1e300), ('TEXT_SPEED', 1, 'loud'),"
                           "('TEXT_BOX_ALPHA', 1, NULL),"
                           "('SAVE_DATA1', 2, 'a' || char(0) || 'b'), ('SAVE_DATA2', 2, 5),"
                           "('SAVE_DATA3', 2, x'41'), ('SAVE_DATA4' || char(0) || 'x', 2, 'k'),"
                           "('FLAG1', 7, 1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);

    auto store = Open();
    // At most one of the three values is set for a key; a row with none expects the default from
    // each getter. SAVE_DATA4 is listed twice, because the stored key goes on after a NUL: the
    // short name must be absent, and only the full 12-byte name finds the value.
    const struct {
        std::string key;
        std::optional<int> i;
        std::optional<float> f;
        std::optional<std::string> s;
    } cases[] = {
        {"TALK_DATA1", 12, {}, {}},
        {"TALK_DATA2", {}, {}, {}},
        {"TALK_DATA3", std::numeric_limits<int>::min(), {}, {}},
        {"TALK_DATA4", {}, {}, {}},
        {"TALK_DATA5", {}, {}, {}},
        {"TALK_DATA6", {}, {}, {}},
        {"BGM_VOLUME", {}, 0.25f, {}},
        {"SE_VOLUME", {}, 1.0f, {}},
        {"AUTO_SPEED", {}, {}, {}},
        {"TEXT_SPEED", {}, {}, {}},
        {"TEXT_BOX_ALPHA", {}, {}, {}},
        {"SAVE_DATA1", {}, {}, std::string("a\0b", 3)},
        {"SAVE_DATA2", {}, {}, {}},
        {"SAVE_DATA3", {}, {}, {}},
        {"SAVE_DATA4", {}, {}, {}},
        {std::string("SAVE_DATA4\0x", 12), {}, {}, "k"},
        {"FLAG1", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A row that cannot be read must not count as present either, or HasKey and the getters
        // would disagree.
        EXPECT_EQ(store->HasKey(c.key), c.i || c.f || c.s);
        EXPECT_EQ(store->GetInt(c.key, -7), c.i.value_or(-7));
        EXPECT_FLOAT_EQ(store->GetFloat(c.key, 0.5f), c.f.value_or(0.5f));
        EXPECT_EQ(store->GetString(c.key, "NO DATA"), c.s.value_or("NO DATA"));
    }
    ASSERT_EQ(errors.size(), 1u);
    // Ten rows are bad: TALK_DATA2, 4, 5 and 6, AUTO_SPEED, TEXT_SPEED, TEXT_BOX_ALPHA,
    // SAVE_DATA2, SAVE_DATA3 and FLAG1. The short SAVE_DATA4 is simply no row, so it is not
    // counted.
    EXPECT_NE(errors[0].message.find("10 件"), std::string::npos) << errors[0].message;
}

TEST_F(PreferencesStoreTest, DeleteAllClearsEverythingButKeysSetAfterItInTheSameFrame) {
    {
        auto store = Open();
        store->SetInt("FLAGA", 1);
        store->SetInt("FLAGB", 1);
        ASSERT_TRUE(store->Commit());
        store->DeleteAll();
        // The deletion shows at once, before it is committed.
        EXPECT_FALSE(store->HasKey("FLAGA"));
        // Set after DeleteAll and committed together with it. If the commit wrote new values first
        // and cleared the table afterwards, this key would be lost.
        store->SetInt("UPDATE0", 1);
        ASSERT_TRUE(store->Commit());
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("FLAGA"));
    EXPECT_FALSE(store->HasKey("FLAGB"));
    EXPECT_EQ(store->GetInt("UPDATE0"), 1);
}

TEST_F(PreferencesStoreTest, ADamagedDatabaseIsMovedAsideAndTheStoreStartsEmpty) {
    {
        std::ofstream junk(file, std::ios::binary);
        // 8192 bytes of x do not start with the SQLite header, so the file cannot be opened as a
        // database.
        junk << std::string(8192, 'x');
    }
    auto store = Open();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("prefs.sqlite3"), std::string::npos);
    EXPECT_FALSE(store->HasKey("anything"));
    // The replacement must be a working store on the original path, not one that merely starts
    // empty.
    store->SetInt("K", 5);
    EXPECT_TRUE(store->Commit());

    int asideFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        asideFiles +=
            entry.path().filename().string().starts_with("prefs.sqlite3.damaged-") ? 1 : 0;
    }
    // Exactly one file is set aside, so the damaged bytes are kept and not deleted.
    EXPECT_EQ(asideFiles, 1);
    EXPECT_EQ(Open()->GetInt("K"), 5);
}

// Another program's database where the store should be is not written to:
// it is moved aside as it was and the store starts anew. A store written
// before stores were marked as the game's is still taken as its own.
TEST_F(PreferencesStoreTest, AnotherProgramsDatabaseIsMovedAsideUntouched) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE notes(text); INSERT INTO notes VALUES('mine')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    // Taken after the other connection is closed, so that the size is final and can be compared
    // with the moved file.
    const auto before = std::filesystem::file_size(file);

    auto store = Open();
    ASSERT_EQ(errors.size(), 1u);
    // The message names the foreign table, which helps to tell whose database was found.
    EXPECT_NE(errors[0].message.find("notes"), std::string::npos) << errors[0].message;
    store->SetInt("K", 5);
    EXPECT_TRUE(store->Commit());
    std::filesystem::path aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        if (entry.path().filename().string().starts_with("prefs.sqlite3.foreign-") &&
            entry.path().extension() != ".sqlite3-wal") {
            aside = entry.path();
        }
    }
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(std::filesystem::file_size(aside), before) << "moved as it was";
    // Equal size alone would not prove the content, so the moved file is opened as a database and
    // its row read back.
    ASSERT_EQ(sqlite3_open(aside.c_str(), &other), SQLITE_OK);
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(other, "SELECT text FROM notes", -1, &read, nullptr);
    ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)), "mine");
    sqlite3_finalize(read);
    sqlite3_close(other);
    // The store has to let go of its file before that file is removed and replaced below.
    store.reset();
    errors.clear();

    // A store of the old kind: the table of the store and no mark.
    std::filesystem::remove(file);
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    sqlite3_exec(other,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                 "INSERT INTO prefs VALUES('TALK_DATA', 0, 7)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The unmarked file is recognised by its prefs table, so the old value 7 is read and no error
    // is logged.
    EXPECT_EQ(Open()->GetInt("TALK_DATA"), 7);
    EXPECT_TRUE(errors.empty());
}

// Troubles of the place rather than of the file: moving the file would not
// mend them, and it holds the player's saves, so it stays where it is. The
// game still starts, says once what is wrong, shows what the file holds when
// it can be read, and once the trouble is gone the saves are all there.
TEST_F(PreferencesStoreTest, AStoreThatCannotBeWrittenIsNeverMovedAndItsSavesOutliveTheTrouble) {
    // Shared by the begin and end steps below through reference captures: begin fills in the
    // connection or the old limit, and end uses it to undo the trouble.
    sqlite3* holder = nullptr;
    rlimit fileSize{};
    struct Trouble {
        const char* what;
        std::filesystem::path path;
        std::function<void()> begin;
        std::function<void()> end;
        // When false, the reads during the trouble are skipped; the saves are then checked only
        // after it has ended.
        bool savesReadable;  // while the trouble lasts
    };
    const Trouble troubles[] = {
        {"written by another process", file,
         [&] {
             ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
             // BEGIN IMMEDIATE takes the write lock and keeps it, so another connection can still
             // read but cannot write.
             ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('X',0,1)",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
         },
         [&] {
             sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
             sqlite3_close(holder);
         },
         true},
        {"held exclusively by another process", file,
         [&] {
             ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
             // The exclusive locking mode together with an exclusive transaction keeps readers out
             // too, unlike the case before.
             ASSERT_EQ(sqlite3_exec(holder,
                                    "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                                    "INSERT INTO prefs VALUES('X',0,1)",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
         },
         [&] {
             sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
             sqlite3_close(holder);
         },
         false},
        {"a full disk", file,
         [&] {
             // Going past the file size limit raises SIGXFSZ, which ends the process by default.
             // Ignored, the write fails with an error instead, much as on a full disk.
             signal(SIGXFSZ, SIG_IGN);
             getrlimit(RLIMIT_FSIZE, &fileSize);
             rlimit full = fileSize;
             // 65536 bytes. Only the soft limit is lowered, so the process may raise it again
             // afterwards.
             full.rlim_cur = 64 * 1024;  // room for what is there, not for a big save
             setrlimit(RLIMIT_FSIZE, &full);
         },
         [&] {
             // The limit holds for the whole process, so it has to be put back before any later
             // test writes a file.
             setrlimit(RLIMIT_FSIZE, &fileSize);
             signal(SIGXFSZ, SIG_DFL);
         },
         true},
        {"a folder that cannot be made", dir / "a-file" / "prefs.sqlite3",
         [&] { std::ofstream(dir / "a-file") << "in the way"; },
         [&] { std::filesystem::remove(dir / "a-file"); }, false},
    };
    for (const Trouble& trouble : troubles) {
        SCOPED_TRACE(trouble.what);
        // Each trouble starts from an empty folder, so nothing left by the case before can pass
        // for this one's saves.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        // The last case has no store beforehand, since its folder can never be made; it checks
        // only that the game starts and says what is wrong.
        if (trouble.path == file) {
            auto first = Open();
            first->SetInt("TALK_DATA", 7);
            first->SetString("SAVE_DATA0", "the player's save");
            ASSERT_TRUE(first->Commit());
        }
        // Messages from preparing the file must not count towards the one or two allowed below.
        errors.clear();

        trouble.begin();
        {
            auto store = PreferencesStore::Open(trouble.path, log);
            if (trouble.savesReadable) {
                EXPECT_EQ(store->GetInt("TALK_DATA"), 7);
                EXPECT_EQ(store->GetString("SAVE_DATA0"), "the player's save");
            }
            // 100000 bytes are more than the 65536 the full-disk case allows, so this value cannot
            // fit there.
            store->SetString("SAVE_DATA1", std::string(100000, 's'));
            // The result is left unchecked here; what counts is that the commit count stays at
            // zero.
            store->Commit();
            // A copy of the file made for its count (the browser's storage)
            // would hold nothing new.
            EXPECT_EQ(store->CommitCount(), 0u) << "no commit reached the file";
            EXPECT_GE(errors.size(), 1u) << "the trouble is said";
            EXPECT_LE(errors.size(), 2u) << "once at the open and once at a failed commit, at most";
        }
        // The store above is already destroyed, so the next one opens the file with neither the
        // trouble nor the old store around.
        trouble.end();

        // The search covers subfolders too and looks at names alone: a busy or full file must not
        // be taken for a damaged one.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path())) {
            EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos)
                << entry.path();
        }
        if (trouble.path == file) {
            errors.clear();
            auto after = Open();
            EXPECT_EQ(after->GetInt("TALK_DATA"), 7);
            EXPECT_EQ(after->GetString("SAVE_DATA0"), "the player's save");
            EXPECT_TRUE(errors.empty());
        }
    }
}

// A child process commits frames of many keys until it is killed; after every
// kill each frame must be wholly on disk or not at all.
TEST_F(PreferencesStoreTest, AKilledWriterNeverLeavesHalfAFrame) {
    constexpr int kKeysPerFrame = 40;
    // A fixed seed repeats the same row of pauses on each run, though the point each kill hits
    // still depends on the machine.
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> pauseMicros(500, 30000);
    int lastFrameSeen = 0;

    for (int round = 0; round < 24; ++round) {
        // The store opened further down lives only within its round, so no open database
        // connection is carried across a fork, which SQLite does not allow.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::Log childLog;
            auto store = PreferencesStore::Open(file, childLog);
            // Goes on from the last frame on disk, so the frames of all rounds form one unbroken
            // row starting at 1.
            for (int frame = store->GetInt("LAST_FRAME", 0) + 1; frame < 1000000; ++frame) {
                for (int k = 0; k < kKeysPerFrame; ++k) {
                    store->SetInt("F" + std::to_string(frame) + "_" + std::to_string(k), frame);
                }
                // Written in the same commit as the frame's 40 keys, so finding this number
                // promises that all of them are there.
                store->SetInt("LAST_FRAME", frame);
                store->Commit();
            }
            // Leaves without running destructors or the rest of the test program in the child.
            _exit(0);
        }
        // Between 0.5 and 30 milliseconds, so that kills may fall into the opening, the setting of
        // keys or the commit.
        usleep(static_cast<useconds_t>(pauseMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, and its file locks with it, before the parent
        // opens the file.
        waitpid(child, &status, 0);

        auto store = Open();
        ASSERT_TRUE(errors.empty()) << "after kill " << round << ": " << errors.front().message;
        const int last = store->GetInt("LAST_FRAME", 0);
        // The number may stay the same when a child was killed early, but it must never go back.
        EXPECT_GE(last, lastFrameSeen) << "a committed frame was lost";
        lastFrameSeen = last;
        // Runs one frame past the last. With LAST_FRAME at 5, frames 1 to 5 must each have 40 keys
        // and frame 6 none; a few keys of frame 6 would be half a commit.
        for (int frame = 1; frame <= last + 1; ++frame) {
            int present = 0;
            for (int k = 0; k < kKeysPerFrame; ++k) {
                present +=
                    store->HasKey("F" + std::to_string(frame) + "_" + std::to_string(k)) ? 1 : 0;
            }
            ASSERT_EQ(present, frame <= last ? kKeysPerFrame : 0)
                << "frame " << frame << " after kill " << round;
        }
    }
    // Over 24 rounds this asks for more than one committed frame per round on average.
    EXPECT_GT(lastFrameSeen, 24) << "the writer hardly ran: the kills tested nothing";
}

// A store without a file still follows the same calls: Commit succeeds and clears the pending
// changes, and the values stay readable.
TEST(PreferencesStoreInMemory, KeepsValuesAndCommitsTrivially) {
    engine::Log log;
    auto store = PreferencesStore::InMemory(log);
    store->SetInt("A", 1);
    EXPECT_TRUE(store->Commit());
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(store->GetInt("A"), 1);
}

}  // namespace

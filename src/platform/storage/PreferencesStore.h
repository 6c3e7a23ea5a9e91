#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;

namespace engine {

class Log;

// The persistent key-value store for settings and progress.
//
// Promises:
// - Reads and writes go to memory at once; Commit() writes every change made
//   since the last commit in one transaction. A crash or a kill at any moment
//   leaves each commit either wholly on disk or not at all.
// - A key holds an int, a float or a string. Reading an absent key, or a key
//   written with another type, gives the caller's default.
// - DeleteAll() removes every key, in memory at once and on disk at the next
//   commit (together with any keys set after it in the same frame).
// - A database that is damaged, or another program's, is moved aside under
//   a name with a time stamp, one error line is written, and the store
//   starts empty; the game never fails to start because of it.
// - A sound database that cannot be written (locked by another process, a
//   read-only or missing folder, a full disk) is never moved: one error line
//   says so, and the store holds what the file holds, in memory only.
// - A commit that fails writes one error line and keeps the changes pending,
//   so the next commit tries again.
class PreferencesStore {
public:
    // Opens (or creates) the database at `path`. Never fails: in the worst
    // case the store lives in memory only, which is logged.
    static std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& path, Log& log);
    // A store that is never written anywhere, for tests and tools.
    static std::unique_ptr<PreferencesStore> InMemory(Log& log);

    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteAll();

    // What the player should be told about the store in the window, in a
    // sentence: that it was damaged and moved aside, or that nothing this
    // session will be kept. Empty when all is well.
    const std::string& Notice() const { return notice; }

    bool HasPendingChanges() const { return deleteAllPending || !pending.empty(); }
    // Writes the pending changes in one transaction; true when there was
    // nothing to do or the write succeeded.
    bool Commit();
    // As Commit, and the transaction is on the disk when it returns true,
    // not only safe from a crash of the game but from a power cut too.
    bool CommitDurably();
    // How many commits have written changes to the file so far: a copy of
    // the file kept elsewhere is out of date when this has moved on.
    std::uint64_t CommitCount() const { return commitCount; }

    // Called with the key of every write, in the order the writes happen
    // (DeleteAll is not reported): for tools and tests that follow what the
    // game stores.
    using WriteWatcher = std::function<void(std::string_view key)>;
    void Watch(WriteWatcher watcher) { watch = std::move(watcher); }

private:
    using Value = std::variant<int, float, std::string>;

    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    using Map = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

    PreferencesStore(sqlite3* db, Log& log);
    static std::unique_ptr<PreferencesStore> ReadOnlyCopy(const std::filesystem::path& path,
                                                          Log& log);
    bool LoadAll();
    bool WritePending();
    void Set(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;

    sqlite3* db;
    Log& log;
    Map values;
    std::unordered_set<std::string, StringHash, std::equal_to<>> pending;
    bool deleteAllPending = false;
    std::uint64_t commitCount = 0;
    WriteWatcher watch;
    std::string notice;
};

}  // namespace engine

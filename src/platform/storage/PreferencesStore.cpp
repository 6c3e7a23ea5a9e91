#include "platform/storage/PreferencesStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"

namespace engine {

namespace {

constexpr const char* kNotKeptNotice =
    "セーブデータを書き込めません。この回の進み具合は保存されません。";

enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

// Closes the statement however the scope is left.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return stmt != nullptr; }
};

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string Describe(sqlite3* db) {
    return db != nullptr ? sqlite3_errmsg(db) : "out of memory";
}

// Marks a database as this store's, so that another program's database
// found under the store's name is recognised ("YONK").
constexpr int kApplicationId = 0x594F4E4B;

// Whether the database at hand is someone else's: another application id,
// or no id (a store from before ids were written has one) and tables that
// are not the store's. Reads only, so a foreign file stays as it was.
bool IsForeign(sqlite3* db, std::string& why) {
    int id = 0;
    {
        Statement read(db, "PRAGMA application_id");
        if (!read || sqlite3_step(read.stmt) != SQLITE_ROW) {
            return false;  // not a database at all: the health check says so
        }
        id = sqlite3_column_int(read.stmt, 0);
    }
    if (id == kApplicationId) {
        return false;
    }
    std::string tables;
    Statement list(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'prefs'");
    while (list && sqlite3_step(list.stmt) == SQLITE_ROW) {
        tables += std::string(tables.empty() ? "" : ", ") +
                  reinterpret_cast<const char*>(sqlite3_column_text(list.stmt, 0));
    }
    if (id == 0 && tables.empty()) {
        return false;
    }
    why = "another program's database (application id " + std::to_string(id) +
          (tables.empty() ? "" : ", tables " + tables) + ")";
    return true;
}

enum class OpenFailure { None, Damaged, Foreign, Unwritable };

int ApplicationId(sqlite3* db) {
    Statement read(db, "PRAGMA application_id");
    return read && sqlite3_step(read.stmt) == SQLITE_ROW ? sqlite3_column_int(read.stmt, 0) : 0;
}

// Why the last step on `db` failed, as the recovery sees it: the file's own
// fault (moved aside), or the place's (locked by another process, a folder
// that cannot be written, a full disk), which moving the file would not mend
// and after which the player's saves must stay where they are.
OpenFailure Classify(sqlite3* db) {
    switch (db != nullptr ? sqlite3_errcode(db) & 0xFF : SQLITE_NOMEM) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_NOMEM:
            return OpenFailure::Unwritable;
        default:
            return OpenFailure::Damaged;
    }
}

// Opens the file and checks that it is a sound store of ours. On failure
// returns null, says why in `why` and what kind of failure it is. Writes
// nothing to a store that is already set up, so that opening it while
// another process holds its write lock succeeds.
sqlite3* OpenChecked(const std::filesystem::path& path, std::string& why, OpenFailure& failure) {
    sqlite3* db = nullptr;
    const auto fail = [&](OpenFailure kind) {
        why = Describe(db);
        failure = kind;
        sqlite3_close(db);
        return nullptr;
    };
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        return fail(Classify(db));
    }
    sqlite3_busy_timeout(db, 2000);
    if (IsForeign(db, why)) {
        failure = OpenFailure::Foreign;
        sqlite3_close(db);
        return nullptr;
    }
    if (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=NORMAL")) {
        return fail(Classify(db));
    }
    {
        Statement check(db, "PRAGMA quick_check");
        if (!check) {
            return fail(Classify(db));
        }
        const int rc = sqlite3_step(check.stmt);
        if (rc != SQLITE_ROW) {
            return fail(Classify(db));
        }
        if (std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0))) !=
            "ok") {
            why = "integrity check failed";
            failure = OpenFailure::Damaged;
            sqlite3_close(db);
            return nullptr;
        }
    }
    if (ApplicationId(db) != kApplicationId &&
        (!Exec(db,
               "CREATE TABLE IF NOT EXISTS prefs("
               "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)") ||
         !Exec(db, ("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str()))) {
        return fail(Classify(db));
    }
    failure = OpenFailure::None;
    return db;
}

std::string TimeStampForFileName() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

// Moves the database and its journal files out of the way, keeping them for
// whoever wants to look at what went wrong (or, for another program's
// database, its owner). Returns the new name; nothing when the database
// itself could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               const std::string& what) {
    std::filesystem::path aside = path;
    aside += "." + what + "-" + TimeStampForFileName();
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = path;
        aside += "." + what + "-" + TimeStampForFileName() + "-" + std::to_string(n);
    }
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path from = path;
        from += suffix;
        std::filesystem::path to = aside;
        to += suffix;
        if (std::filesystem::exists(from, error)) {
            std::filesystem::rename(from, to, error);
            if (error && from == path) {
                return std::nullopt;
            }
        }
    }
    return aside;
}

}  // namespace

PreferencesStore::PreferencesStore(sqlite3* database, Log& storeLog)
    : db(database), log(storeLog) {}

PreferencesStore::~PreferencesStore() {
    if (db != nullptr) {
        sqlite3_close(db);
    }
}

std::unique_ptr<PreferencesStore> PreferencesStore::InMemory(Log& log) {
    return std::unique_ptr<PreferencesStore>(new PreferencesStore(nullptr, log));
}

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::filesystem::path& path,
                                                         Log& log) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);

    std::string why;
    std::string movedAsideNotice;
    for (int attempt = 0; attempt < 2; ++attempt) {
        OpenFailure failure = OpenFailure::None;
        if (sqlite3* db = OpenChecked(path, why, failure)) {
            std::unique_ptr<PreferencesStore> store(new PreferencesStore(db, log));
            if (store->LoadAll()) {
                store->notice = movedAsideNotice;
                return store;
            }
            why = Describe(db);
            failure = Classify(db);
        }
        if (failure == OpenFailure::Unwritable) {
            log.Error("設定データベースに書き込めません。今回の変更は保存されません: " +
                      path.string() + " (" + why + ")");
            auto copy = ReadOnlyCopy(path, log);
            copy->notice = kNotKeptNotice;
            return copy;
        }
        if (attempt == 0) {
            const bool foreign = failure == OpenFailure::Foreign;
            const std::optional<std::filesystem::path> aside =
                MoveAside(path, foreign ? "foreign" : "damaged");
            if (!aside) {
                log.Error("設定データベースを退避できません。今回の変更は保存されません: " +
                          path.string() + " (" + why + ")");
                auto memory = InMemory(log);
                memory->notice = kNotKeptNotice;
                return memory;
            }
            log.Error(std::string(foreign
                                      ? "設定データベースの場所にあった他のプログラムのファイルを"
                                        "そのまま退避しました: "
                                      : "設定データベースを開けないため退避しました: ") +
                      path.string() + " -> " + aside->filename().string() + " (" + why + ")");
            movedAsideNotice = foreign
                                   ? "セーブデータの場所に別のプログラムのファイルがあったため、"
                                     "そのまま残して新しく始めました。"
                                   : "セーブデータが壊れていたため、別の名前で残して"
                                     "新しく始めました。";
        }
    }
    log.Error("設定データベースを作れません。設定は保存されません: " + path.string() + " (" + why +
              ")");
    auto memory = InMemory(log);
    memory->notice = kNotKeptNotice;
    return memory;
}

// What the file holds, read without writing a byte, in a store that lives in
// memory: the player still sees their saves and settings this session.
std::unique_ptr<PreferencesStore> PreferencesStore::ReadOnlyCopy(const std::filesystem::path& path,
                                                                 Log& log) {
    sqlite3* db = nullptr;
    const bool opened =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    if (opened) {
        sqlite3_busy_timeout(db, 2000);
    }
    std::unique_ptr<PreferencesStore> store(new PreferencesStore(opened ? db : nullptr, log));
    if (opened && !store->LoadAll()) {
        store->values.clear();
    }
    sqlite3_close(db);
    store->db = nullptr;
    return store;
}

namespace {

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // The length, not the first NUL: a text may hold one.
    return text != nullptr
               ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
               : std::string();
}

// A row's value as the type its kind names, or nothing when the value is not
// one (another program or a hand edit wrote it): an int kind holding text, a
// number past the type's range, a float that is not finite.
std::optional<std::variant<int, float, std::string>> RowValue(sqlite3_stmt* stmt) {
    const int type = sqlite3_column_type(stmt, 2);
    switch (sqlite3_column_int(stmt, 1)) {
        case kInt: {
            const sqlite3_int64 value = sqlite3_column_int64(stmt, 2);
            if (type != SQLITE_INTEGER || value < std::numeric_limits<int>::min() ||
                value > std::numeric_limits<int>::max()) {
                return std::nullopt;
            }
            return static_cast<int>(value);
        }
        case kFloat: {
            const double value = sqlite3_column_double(stmt, 2);
            if ((type != SQLITE_FLOAT && type != SQLITE_INTEGER) || !std::isfinite(value) ||
                std::fabs(value) > std::numeric_limits<float>::max()) {
                return std::nullopt;
            }
            return static_cast<float>(value);
        }
        case kString:
            if (type != SQLITE_TEXT) {
                return std::nullopt;
            }
            return ColumnText(stmt, 2);
        default:
            return std::nullopt;
    }
}

}  // namespace

bool PreferencesStore::LoadAll() {
    Statement select(db, "SELECT key, kind, value FROM prefs");
    if (!select) {
        return false;
    }
    int rc;
    int unreadable = 0;
    std::string firstUnreadable;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        if (sqlite3_column_type(select.stmt, 0) != SQLITE_TEXT) {
            continue;  // no key the game could ask for
        }
        std::string key = ColumnText(select.stmt, 0);
        if (auto value = RowValue(select.stmt)) {
            values[std::move(key)] = std::move(*value);
        } else if (unreadable++ == 0) {
            firstUnreadable = std::move(key);
        }
    }
    if (unreadable > 0) {
        // Read as absent, so each gives its default, as a key never written does.
        log.Error("設定データベースの値 " + std::to_string(unreadable) +
                  " 件は型か範囲が合わないため読みませんでした (最初のキー: \"" + firstUnreadable +
                  "\")");
    }
    return rc == SQLITE_DONE;
}

const PreferencesStore::Value* PreferencesStore::Find(std::string_view key) const {
    const auto it = values.find(key);
    return it != values.end() ? &it->second : nullptr;
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = Find(key);
    const int* stored = value != nullptr ? std::get_if<int>(value) : nullptr;
    return stored != nullptr ? *stored : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    const float* stored = value != nullptr ? std::get_if<float>(value) : nullptr;
    return stored != nullptr ? *stored : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    const std::string* stored = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return stored != nullptr ? *stored : std::string(defaultValue);
}

bool PreferencesStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void PreferencesStore::Set(std::string_view key, Value value) {
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    pending.emplace(key);
    if (watch) {
        watch(key);
    }
}

void PreferencesStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferencesStore::DeleteAll() {
    values.clear();
    pending.clear();
    deleteAllPending = true;
}

bool PreferencesStore::Commit() {
    if (!HasPendingChanges()) {
        return true;
    }
    if (db == nullptr) {
        pending.clear();
        deleteAllPending = false;
        return true;
    }
    if (!Exec(db, "BEGIN IMMEDIATE")) {
        log.Error("設定の保存に失敗しました: " + Describe(db));
        return false;
    }
    if (!WritePending() || !Exec(db, "COMMIT")) {
        log.Error("設定の保存に失敗しました: " + Describe(db));
        Exec(db, "ROLLBACK");
        return false;
    }
    pending.clear();
    deleteAllPending = false;
    ++commitCount;
    return true;
}

bool PreferencesStore::CommitDurably() {
    if (db == nullptr || !HasPendingChanges()) {
        return Commit();
    }
    // In write-ahead mode a NORMAL commit is safe from a crash but may be
    // lost to a power cut; FULL syncs the log before the commit returns.
    if (!Exec(db, "PRAGMA synchronous=FULL")) {
        log.Error("設定を確実に保存できません: " + Describe(db));
    }
    const bool committed = Commit();
    Exec(db, "PRAGMA synchronous=NORMAL");
    return committed;
}

bool PreferencesStore::WritePending() {
    if (deleteAllPending && !Exec(db, "DELETE FROM prefs")) {
        return false;
    }
    Statement upsert(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    Statement erase(db, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert || !erase) {
        return false;
    }
    for (const std::string& key : pending) {
        const Value* value = Find(key);
        sqlite3_stmt* stmt = value != nullptr ? upsert.stmt : erase.stmt;
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value != nullptr) {
            if (const int* i = std::get_if<int>(value)) {
                sqlite3_bind_int(stmt, 2, kInt);
                sqlite3_bind_int(stmt, 3, *i);
            } else if (const float* f = std::get_if<float>(value)) {
                sqlite3_bind_int(stmt, 2, kFloat);
                sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
            } else {
                const std::string& s = std::get<std::string>(*value);
                sqlite3_bind_int(stmt, 2, kString);
                sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            return false;
        }
    }
    return true;
}

}  // namespace engine

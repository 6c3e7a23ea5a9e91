// libFuzzer target over what a save slot holds once it is read back from the
// store file: the input writes the rows of a preferences database (any key
// of any slot, any kind, any SQLite value: huge and negative numbers, text
// where numbers go, NUL bytes, invalid UTF-8, nothing at all), and the
// target opens it as the game does and runs what the game does with the
// slots: the grids' texts, the positions a load starts from on the title and
// in the game, the script a position names, and a new label made, stored and
// read back.

#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Invariant.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/text/Utf.h"
#include "save/SlotKeys.h"
#include "save/SlotLabel.h"
#include "save/SlotPosition.h"
#include "story/Define.h"
#include "story/StoryLoader.h"
#include "story/TextMarkup.h"

namespace {

using fuzzing::Check;

constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindString = 2;
constexpr int kApplicationId = 0x594F4E4B;
constexpr int kMaxRows = 64;
constexpr int kMaxSectionLines = 3000;

const std::filesystem::path& WorkDir() {
    static const std::filesystem::path dir = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "yonkai-slot-fuzz.XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        return std::filesystem::path(pattern);
    }();
    return dir;
}

void Exec(sqlite3* db, const char* sql) {
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The database as the input writes it. Schema 0 is the store's own, 1 an
// older store's (no application id, a value column that turns number-like
// text into numbers), 2 a table the store cannot read, so the file is
// moved aside and the game starts anew.
void WriteDatabase(const std::filesystem::path& file, int schema, FuzzedDataProvider& in) {
    sqlite3* db = nullptr;
    Check(sqlite3_open(file.c_str(), &db) == SQLITE_OK, "the database can be made");
    Exec(db, "PRAGMA synchronous=OFF");
    if (schema == 0) {
        Exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        Exec(db, ("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str());
    } else if (schema == 1) {
        Exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind, value INTEGER)");
    } else {
        Exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value)");
    }
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       schema == 2 ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?3)"
                                   : "INSERT OR REPLACE INTO prefs(key, kind, value) "
                                     "VALUES(?1, ?2, ?3)",
                       -1, &insert, nullptr);
    const std::string_view fields[] = {yonkai::Define::saveData,    yonkai::Define::usingSaveNum,
                                       yonkai::Define::chapterData, yonkai::Define::sectionData,
                                       yonkai::Define::talkData,    yonkai::Define::NowMap};
    for (int row = 0; row < kMaxRows && in.remaining_bytes() > 0; ++row) {
        const int slot = in.ConsumeIntegralInRange(-1, yonkai::kAllSlots);
        std::string key =
            yonkai::SlotKey(fields[in.ConsumeIntegralInRange<std::size_t>(0, 5)], slot);
        if (in.ConsumeBool()) {
            key += in.ConsumeRandomLengthString(8);  // with NULs, another key
        }
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
        if (in.ConsumeIntegralInRange(0, 7) == 0) {
            sqlite3_bind_blob(insert, 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_TRANSIENT);
        }
        sqlite3_bind_int(insert, 2, in.ConsumeIntegralInRange(-1, 3));
        switch (in.ConsumeIntegralInRange(0, 7)) {
            case 0:
                sqlite3_bind_null(insert, 3);
                break;
            case 1:
                sqlite3_bind_int64(insert, 3, in.ConsumeIntegral<std::int64_t>());
                break;
            case 2:
                sqlite3_bind_int64(insert, 3, in.ConsumeIntegralInRange<std::int64_t>(-3, 40));
                break;
            case 3:
                sqlite3_bind_double(insert, 3, in.ConsumeFloatingPoint<double>());
                break;
            case 4: {
                const double special[] = {std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity(),
                                          std::numeric_limits<double>::quiet_NaN(),
                                          1e300,
                                          3.5e38,
                                          -0.0};
                sqlite3_bind_double(insert, 3, special[in.ConsumeIntegralInRange(0, 5)]);
                break;
            }
            case 5:
            case 6: {
                const std::string text = in.ConsumeRandomLengthString(300);
                sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
                break;
            }
            default: {
                const std::string bytes = in.ConsumeRandomLengthString(40);
                sqlite3_bind_blob(insert, 3, bytes.data(), static_cast<int>(bytes.size()),
                                  SQLITE_TRANSIENT);
                break;
            }
        }
        sqlite3_step(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

using Value = std::variant<int, float, std::string>;

struct StoredRow {
    std::string key;
    std::optional<Value> value;  // none: the row holds no value of its kind
};

// The rows as the file now holds them, and what each must read back as.
std::vector<StoredRow> ReadRows(const std::filesystem::path& file) {
    std::vector<StoredRow> rows;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
    while (select != nullptr && sqlite3_step(select) == SQLITE_ROW) {
        if (sqlite3_column_type(select, 0) != SQLITE_TEXT) {
            continue;
        }
        const auto text = [&](int column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select, column));
            return std::string(bytes != nullptr ? bytes : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(select, column)));
        };
        StoredRow row{text(0), std::nullopt};
        const int type = sqlite3_column_type(select, 2);
        const int kind = sqlite3_column_int(select, 1);
        if (kind == kKindInt && type == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(select, 2);
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                row.value = static_cast<int>(v);
            }
        } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            const double v = sqlite3_column_double(select, 2);
            if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()) {
                row.value = static_cast<float>(v);
            }
        } else if (kind == kKindString && type == SQLITE_TEXT) {
            row.value = text(2);
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

void CheckReadBack(const engine::PreferencesStore& prefs, const std::vector<StoredRow>& rows) {
    for (const StoredRow& row : rows) {
        Check(prefs.HasKey(row.key) == row.value.has_value(),
              "a row that does not hold its kind's value read as present, or one that does not");
        const int* i = row.value ? std::get_if<int>(&*row.value) : nullptr;
        const float* f = row.value ? std::get_if<float>(&*row.value) : nullptr;
        const std::string* s = row.value ? std::get_if<std::string>(&*row.value) : nullptr;
        Check(prefs.GetInt(row.key, -7) == (i != nullptr ? *i : -7), "an int read back wrong");
        const float readFloat = prefs.GetFloat(row.key, 0.5f);
        Check(f != nullptr ? readFloat == *f : readFloat == 0.5f, "a float read back wrong");
        Check(prefs.GetString(row.key, "default") == (s != nullptr ? *s : "default"),
              "a text read back wrong");
    }
}

// What the grids and the two loads make of each slot.
void CheckSlots(const engine::PreferencesStore& prefs, int sectionLines) {
    for (int n = 0; n < yonkai::kAllSlots; ++n) {
        const std::string key = yonkai::SlotKey(yonkai::Define::saveData, n);
        const std::string text = yonkai::SlotGridText(prefs, n);
        const bool hasLabel = prefs.GetString(key, "a") == prefs.GetString(key, "b");
        Check(text == (hasLabel ? prefs.GetString(key) : "NO DATA"), "a slot's grid text");

        const yonkai::SlotPosition at = yonkai::ReadSlotPosition(prefs, n);
        Check(at.line >= 0, "a load starting before the first line");
        Check(at.chapter == prefs.GetInt(yonkai::SlotKey(yonkai::Define::chapterData, n)) &&
                  at.section == prefs.GetInt(yonkai::SlotKey(yonkai::Define::sectionData, n)),
              "a load of another chapter or section than the slot's");
        Check(engine::Resources::IsSafeName(yonkai::StoryResourceName(at.chapter, at.section)),
              "a slot's script named outside the assets");

        // The title stores the line; the game stores the one before it and
        // its reload taps on one. Both show the same line of the section.
        const int fromTitle = yonkai::OpeningPosition(at.line, sectionLines);
        const int fromGame = yonkai::PositionBeforeOpening(at.line - 1, sectionLines) + 1;
        Check(fromTitle == fromGame, "the title and the game load a slot at different lines");
        Check(fromTitle >= 0 && fromTitle <= std::max(sectionLines - 1, 0),
              "a load outside its section");
        Check(at.line >= sectionLines || fromTitle == at.line, "a load not at the saved line");
    }
}

bool IsUtf8(const std::string& text) {
    return engine::ToUtf8(engine::ToUtf16(text)) == text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::filesystem::path& dir = WorkDir();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "prefs.sqlite3";

    const int schema = in.ConsumeIntegralInRange(0, 2);
    const int sectionLines = in.ConsumeIntegralInRange(0, kMaxSectionLines);
    engine::LocalDateTime when;
    when.year = in.ConsumeIntegral<int>();
    when.month = in.ConsumeIntegral<int>();
    when.day = in.ConsumeIntegral<int>();
    when.hour = in.ConsumeIntegral<int>();
    when.minute = in.ConsumeIntegral<int>();
    when.second = in.ConsumeIntegral<int>();
    const std::u16string speaker = engine::ToUtf16(in.ConsumeRandomLengthString(60));
    const std::u16string talkText = engine::ToUtf16(in.ConsumeRandomLengthString(300));
    WriteDatabase(file, schema, in);
    const std::vector<StoredRow> rows = schema == 2 ? std::vector<StoredRow>{} : ReadRows(file);

    // A save's label, as the game makes it from the line on the screen.
    const std::string speakerText = engine::ToUtf8(speaker);
    const std::string shown = engine::ToUtf8(yonkai::TranslateText(talkText));
    const std::string label = yonkai::SlotLabel(when, speakerText, shown);
    const std::string tail = "\n" + speakerText + ":" + shown;
    Check(label.size() > tail.size() && label.ends_with(tail), "a label without its line");
    Check(IsUtf8(label), "a label that is not UTF-8");
    const std::string labelKey = yonkai::SlotKey(yonkai::Define::saveData, 3);

    engine::Log log;
    int errors = 0;
    log.Subscribe([&](const engine::LogLine& line) {
        errors += line.level == engine::LogLevel::Error ? 1 : 0;
    });
    {
        auto prefs = engine::PreferencesStore::Open(file, log);
        bool unreadable = false;
        for (const StoredRow& row : rows) {
            unreadable = unreadable || !row.value;
        }
        // One line for the rows that were not read, or for the file moved aside.
        Check(errors == (schema == 2 || unreadable ? 1 : 0), "not one error line");
        CheckReadBack(*prefs, rows);
        CheckSlots(*prefs, sectionLines);
        prefs->SetString(labelKey, label);
        Check(prefs->Commit(), "a label that cannot be stored");
    }
    // Kept across a restart, whatever the line holds.
    const auto reopened = engine::PreferencesStore::Open(file, log);
    Check(yonkai::SlotGridText(*reopened, 3) == label, "a stored label came back otherwise");
    return 0;
}

/*
 * Measures setting and committing a save's worth of preferences to a store on disk. The keys are
 * built before timing starts, and the store lives in a temporary folder that is emptied first and
 * removed afterwards.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/PreferencesStore.h"

namespace {

// One frame of a save: 546 integer keys and the slot's caption, all changed.
void CommitSaveSizedFrame(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "yonkai-bench-prefs";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Log log;
    auto store = engine::PreferencesStore::Open(dir / "prefs.sqlite3", log);
    std::vector<std::string> keys;
    for (int i = 0; i < 546; ++i) {
        keys.push_back("SLOT_KEY_" + std::to_string(i));
    }
    int round = 0;
    for (auto _ : state) {
        // Raising the round first gives each key a value different from the previous iteration's,
        // so no commit finds the data unchanged.
        ++round;
        for (const std::string& key : keys) {
            store->SetInt(key, round);
        }
        store->SetString("SAVE_DATA1", "第1章 2026/12/23 06:00 round " + std::to_string(round));
        benchmark::DoNotOptimize(store->Commit());
    }
    // The store is destroyed before its folder is deleted from under it.
    store.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(CommitSaveSizedFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/text/Utf.h"
#include "story/ReadLines.h"
#include "story/StoryData.h"

namespace {

// About as many lines as the game holds.
constexpr int kLinesInTheGame = 1900;

yonkai::StoryData Line(int n) {
    yonkai::StoryData line;
    line.actorName = u"Tirel";
    line.talkText =
        engine::ToUtf16("「廊下の端まで聞こえていたわよ。……お疲れさま」 " + std::to_string(n));
    return line;
}

struct ReadStore {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "yonkai-bench-read";
    engine::Log log;
    std::unique_ptr<engine::PreferencesStore> store;

    // A store in which every line of the game has been read.
    ReadStore() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = engine::PreferencesStore::Open(dir / "prefs.sqlite3", log);
        for (int n = 0; n < kLinesInTheGame; ++n) {
            yonkai::MarkLineRead(*store, n / 60, n % 60, Line(n));
        }
        store->Commit();
    }
    ~ReadStore() {
        store.reset();
        std::filesystem::remove_all(dir);
    }
};

// The frame that shows a line never read before: its key is written and
// committed with the frame, beside every line already read.
void ShowANewLine(benchmark::State& state) {
    ReadStore read;
    int n = kLinesInTheGame;
    for (auto _ : state) {
        benchmark::DoNotOptimize(yonkai::MarkLineRead(*read.store, 99, 0, Line(n++)));
        benchmark::DoNotOptimize(read.store->Commit());
    }
}

// A line shown again (skip through read lines): one look-up, nothing to commit.
void ShowAReadLine(benchmark::State& state) {
    ReadStore read;
    int n = 0;
    for (auto _ : state) {
        const int line = n++ % kLinesInTheGame;
        benchmark::DoNotOptimize(
            yonkai::MarkLineRead(*read.store, line / 60, line % 60, Line(line)));
        benchmark::DoNotOptimize(read.store->Commit());
    }
}

// The start of the game reads the whole store, every read line included.
void OpenAStoreWithEveryLineRead(benchmark::State& state) {
    ReadStore read;
    read.store.reset();
    const auto path = read.dir / "prefs.sqlite3";
    for (auto _ : state) {
        auto store = engine::PreferencesStore::Open(path, read.log);
        benchmark::DoNotOptimize(store->HasKey("SKIP_READ_ONLY"));
    }
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(read.dir)) {
        bytes += file.file_size();
    }
    state.counters["store_bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(ShowANewLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShowAReadLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenAStoreWithEveryLineRead)->Unit(benchmark::kMillisecond);

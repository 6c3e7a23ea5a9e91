/*
 * Measures reading story scripts, from raw CSV parsing up to a full load through StoryLoader.
 * ScriptLine and GenerateScript produce a repeatable script with quoted commas, doubled quotes and
 * line breaks inside cells. The parser and a bare separator count run over the same two-megabyte
 * text held in memory, so their throughputs can be compared directly. The load benchmark instead
 * writes a 2000-line script to a temporary folder and points the preferences at it.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/text/Utf.h"
#include "story/CSVReader.h"
#include "story/Define.h"
#include "story/StoryLoader.h"
#include "story/StoryStage.h"
#include "system/MusicPlayer.h"

namespace {

constexpr std::array<std::string_view, 6> kSpeakers = {"Tirel",     "Maelo",   "Quenna",
                                                       "Ombrine影", "Maelo？", "システム"};
constexpr std::array<std::string_view, 4> kFaces = {"喜", "怒", "哀", "恐"};
constexpr std::array<std::string_view, 3> kPlaces = {"廊下-夜", "教室-夜", "図書室-夜"};
// Spoken lines as authors write them: commas, doubled quotes and a break
// inside the quoted cell now and then.
constexpr std::array<std::string_view, 4> kTexts = {
    "\"静かだね、ここ。誰も、いないのかな……\"",
    "\"「\"\"あの部屋\"\"には行くな」って、そう言ったのは、君だよね？\"",
    "\"足音が、近づいてくる。\n振り返っても、廊下には誰もいない。\"",
    "\"……待って、今、何か聞こえなかった？\""};

// One script line of 31 cells.
std::string ScriptLine(int n) {
    const auto speaker = kSpeakers[static_cast<std::size_t>(n) % kSpeakers.size()];
    const auto face = kFaces[static_cast<std::size_t>(n) % kFaces.size()];
    std::string line = std::to_string(n) + "," + std::string(speaker) + "," + std::string(speaker) +
                       ",Default," + std::string(face) + ",,,,Gorim,Unique_Reverse,正," +
                       std::string(kTexts[static_cast<std::size_t>(n) % kTexts.size()]) + ",";
    if (n % 10 == 0) {
        line +=
            "選択肢2,,,,,,,右," + std::to_string(n + 1) + ",左," + std::to_string(n + 2) + ",,,,,,";
    } else {
        line += ",,,,,,,,,,,,,,,,";
    }
    line += std::string(kPlaces[static_cast<std::size_t>(n) % kPlaces.size()]) + ",,";
    return line + "\r\n";
}

// A header and as many lines as `lineCount`, or as reach `minUnits` UTF-16
// units when that is given.
std::string GenerateScript(int lineCount, std::size_t minUnits = 0) {
    std::string script =
        "TalkNum,ActorName,LeftChara,LeftPose,LeftFace,CenterChara,CenterPose,CenterFace,"
        "RightChara,RightPose,RightFace,TalkText,Action,JumpNum,CheckFlag,Cutin,Effect,SE,BGM,"
        "ChoiceA,ChoiceJumpNumA,ChoiceB,ChoiceJumpNumB,ChoiceC,ChoiceJumpNumC,ChoiceD,"
        "ChoiceJumpNumD,Item,Place,GotFlag,Map\r\n";
    // The header is plain ASCII, so its byte count equals its count of UTF-16 units. The lines are
    // not, which is why each is converted before it is counted.
    std::size_t units = script.size();
    // Runs until both limits are met. With lineCount 0 only the units decide, and the script ends
    // with the first whole line that reaches minUnits.
    for (int n = 1; n <= lineCount || units < minUnits; ++n) {
        const std::string line = ScriptLine(n);
        units += engine::ToUtf16(line).size();
        script += line;
    }
    return script;
}

const std::u16string& TwoMegabyteScript() {
    // Two megabytes at 2 bytes a unit make 1,048,576 units. The static is built on the first call
    // and reused by both benchmarks, which fetch it before their timed loops.
    static const std::u16string script =
        engine::ToUtf16(GenerateScript(0, std::size_t{2} * 1024 * 1024 / sizeof(char16_t)));
    return script;
}

std::int64_t Utf16Bytes(const std::u16string& text) {
    return static_cast<std::int64_t>(text.size() * sizeof(char16_t));
}

void ParseCsvTwoMegabytes(benchmark::State& state) {
    const std::u16string& script = TwoMegabyteScript();
    const yonkai::CSVReader reader;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader.ParseCSV(script));
    }
    state.SetBytesProcessed(state.iterations() * Utf16Bytes(script));
}

// The floor for the reader: one pass that only counts its separators.
void ScanSeparatorsTwoMegabytes(benchmark::State& state) {
    const std::u16string& script = TwoMegabyteScript();
    for (auto _ : state) {
        std::size_t separators = 0;
        for (const char16_t c : script) {
            // Adding the comparison as 0 or 1 spares a branch on the data. Quotes are ignored, so
            // commas and breaks inside cells count too, and a CRLF counts as two.
            separators += static_cast<std::size_t>(c == u',' || c == u'\r' || c == u'\n');
        }
        benchmark::DoNotOptimize(separators);
    }
    state.SetBytesProcessed(state.iterations() * Utf16Bytes(script));
}

// Implements both interfaces the loader asks for with empty bodies, so one object can be passed
// for both and no stage or music work enters the timing.
struct SilentStage : yonkai::StoryStage, yonkai::MusicPlayer {
    void ClearStage() override {}
    void ShowBackgroundAtOnce(yonkai::Define::Place) override {}
    void SetBGM(yonkai::BgmTrack) override {}
};

void LoadStoryTwoThousandLines(benchmark::State& state) {
    const auto assets = std::filesystem::temp_directory_path() / "yonkai-bench-story";
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(assets / "CSVdata");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader looks for it. Binary mode keeps the CRLF line ends as generated.
    std::ofstream(assets / (yonkai::StoryResourceName(1, 1) + ".csv"), std::ios::binary)
        << GenerateScript(2000);

    engine::Log log;
    const engine::Resources resources(assets, log);
    auto prefs = engine::PreferencesStore::InMemory(log);
    // Chapter and section must match the 1, 1 used for the file name above. Talk 1000 lies halfway
    // through the 2000 generated lines.
    prefs->SetInt(yonkai::Define::chapterData, 1);
    prefs->SetInt(yonkai::Define::sectionData, 1);
    prefs->SetInt(yonkai::Define::talkData, 1000);
    const yonkai::CSVReader reader;
    SilentStage stage;
    const yonkai::StoryLoader loader(resources, *prefs, log, reader, stage, stage);
    for (auto _ : state) {
        benchmark::DoNotOptimize(loader.LoadStory());
    }
    std::filesystem::remove_all(assets);
}

}  // namespace

BENCHMARK(ParseCsvTwoMegabytes)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(ScanSeparatorsTwoMegabytes)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(LoadStoryTwoThousandLines)->Unit(benchmark::kMillisecond)->Repetitions(5);

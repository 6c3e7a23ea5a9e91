// yonkai-script: shows script authors what the game makes of a story script.
//
//   yonkai-script parse FILE     the rows the CSV reader makes, one JSON array per line
//   yonkai-script load FILE      the line records the loader makes, one JSON object per line
//   yonkai-script lint PATH...   what is wrong in scripts and the map table (files or folders;
//                                `assets` lints the whole game)
//   yonkai-script explore [--assets DIR]
//                                plays every path of the game (the shipped one by default)
//                                and reports locks, error lines and lines never reached
//   yonkai-script soak [--assets DIR] [--seconds N] [--seed S]
//                                plays the whole game again and again with random input
//                                and reports locks, error lines and memory per loop
//
// The loader's complaints go to standard error as FILE:LINE: message, the
// lint's as FILE:LINE:COL: error|warning: message. Exit status 0, 1 when a
// file could not be read, the loader complained or the lint found an
// error, or the explorer or the soak found anything, 2 on a wrong command line.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ExploreReport.h"
#include "Explorer.h"
#include "Lint.h"
#include "Soak.h"
#include "SoakReport.h"
#include "StoryJson.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/text/TextSystem.h"
#include "platform/text/Utf.h"
#include "story/CSVReader.h"
#include "story/StoryScript.h"

namespace {

constexpr const char* kUsage =
    "usage: yonkai-script parse FILE     print the CSV rows, one JSON array per line\n"
    "       yonkai-script load FILE      print the line records, one JSON object per line\n"
    "       yonkai-script lint PATH...   report mistakes in scripts and the map table\n"
    "       yonkai-script explore [--assets DIR]\n"
    "                                    play every path and report what locks or fails\n"
    "       yonkai-script soak [--assets DIR] [--seconds N] [--seed S]\n"
    "                                    play the game again and again with random input\n";

void Print(const nlohmann::ordered_json& value) {
    std::cout << value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
              << '\n';
}

// The assets folder a path lies in: the folder that holds CSVdata.
std::filesystem::path AssetsOf(std::filesystem::path path) {
    path = std::filesystem::absolute(path);
    for (std::filesystem::path at = path; !at.empty() && at != at.root_path();
         at = at.parent_path()) {
        if (std::filesystem::is_directory(at / "CSVdata")) {
            return at;
        }
    }
    return path.parent_path().parent_path();
}

int RunLint(int argc, char** argv) {
    std::vector<std::filesystem::path> paths(argv + 2, argv + argc);
    engine::Log log;
    std::string error;
    const auto text = engine::TextSystem::Create(log, error);
    if (text == nullptr) {
        std::cerr << "yonkai-script: no font, so texts are not measured (" << error << ")\n";
    }
    int errors = 0;
    for (const auto& diagnostic : yonkai::lint::Lint(paths, AssetsOf(paths.front()), text.get())) {
        std::cerr << diagnostic.Text() << '\n';
        errors += diagnostic.error ? 1 : 0;
    }
    return errors > 0 ? 1 : 0;
}

// The game data: the folder given, or the one beside the tool or in the
// source tree.
std::optional<std::filesystem::path> FindAssets(const std::optional<std::filesystem::path>& given) {
    std::error_code error;
    const auto executable = std::filesystem::canonical("/proc/self/exe", error);
    std::string lookedAt;
    const auto found = engine::Resources::Locate(
        given, error ? std::filesystem::current_path() : executable.parent_path(), lookedAt);
    if (!found) {
        std::cerr << "yonkai-script: cannot find the game data; looked in: " << lookedAt << '\n';
    }
    return found;
}

int RunExplore(int argc, char** argv) {
    std::optional<std::filesystem::path> assets;
    if (argc == 4 && std::string_view(argv[2]) == "--assets") {
        assets = argv[3];
    } else if (argc != 2) {
        std::cerr << kUsage;
        return 2;
    }
    const auto found = FindAssets(assets);
    if (!found) {
        return 1;
    }
    yonkai::explore::Options options;
    options.assets = *found;
    options.progress = [](std::size_t states, std::size_t pending) {
        std::cerr << "explored " << states << " states, " << pending << " to go\n";
    };
    const yonkai::explore::Report report = yonkai::explore::Explore(options);
    yonkai::explore::PrintReport(report, std::cout);
    return report.Clean() ? 0 : 1;
}

int RunSoak(int argc, char** argv) {
    std::optional<std::filesystem::path> assets;
    yonkai::soak::SoakOptions options;
    for (int i = 2; i < argc; i += 2) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc ||
            (option != "--assets" && option != "--seconds" && option != "--seed")) {
            std::cerr << kUsage;
            return 2;
        }
        const std::string value = argv[i + 1];
        try {
            std::size_t used = 0;
            if (option == "--assets") {
                assets = value;
                used = value.size();
            } else if (option == "--seconds") {
                options.seconds = std::stod(value, &used);
            } else if (option == "--seed") {
                options.seed = std::stoull(value, &used);
            }
            if (used != value.size() || value.empty() || options.seconds <= 0.0) {
                throw std::invalid_argument(value);
            }
        } catch (const std::logic_error&) {
            std::cerr << "yonkai-script: " << option << " takes a positive number, not " << value
                      << '\n' << kUsage;
            return 2;
        }
    }
    const auto found = FindAssets(assets);
    if (!found) {
        return 1;
    }
    options.assets = *found;
    options.progress = [](const yonkai::soak::Loop& loop) {
        std::cerr << "loop: " << loop.ending << ", " << loop.frames << " frames, resident "
                  << loop.rssKiB / 1024 << " MiB\n";
    };
    const yonkai::soak::SoakReport report = yonkai::soak::Soak(options);
    yonkai::soak::PrintSoakReport(report, std::cout);
    return report.Clean() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string_view(argv[1]) == "lint") {
        return RunLint(argc, argv);
    }
    if (argc >= 2 && std::string_view(argv[1]) == "explore") {
        return RunExplore(argc, argv);
    }
    if (argc >= 2 && std::string_view(argv[1]) == "soak") {
        return RunSoak(argc, argv);
    }
    if (argc != 3 ||
        (std::string_view(argv[1]) != "parse" && std::string_view(argv[1]) != "load")) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string_view command = argv[1];
    const std::string file = argv[2];

    std::ifstream in(file, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad()) {
        std::cerr << file << ": cannot read the file\n";
        return 1;
    }
    const std::u16string script = engine::ToUtf16(content);
    const yonkai::CSVReader reader;

    if (command == "parse") {
        for (const yonkai::CSVRow& row : reader.ParseCSV(script)) {
            Print(yonkai::RowToJson(row));
        }
        return 0;
    }

    engine::Log log;
    bool complained = false;
    log.Subscribe([&complained](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) {
            std::cerr << line.message << '\n';
            complained = true;
        }
    });
    for (const yonkai::StoryData& data : yonkai::ReadStoryLines(script, reader, file, log)) {
        Print(yonkai::StoryDataToJson(data));
    }
    return complained ? 1 : 0;
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace yonkai {

struct CommandLine {
    bool headless = false;
    std::optional<std::uint64_t> frames;
    std::optional<std::string> untilLog;
    std::optional<std::filesystem::path> inputFile;
    bool trace = false;
    bool verbose = false;
    std::string scene;
    std::optional<std::filesystem::path> assets;
    std::optional<std::filesystem::path> dataDir;
    enum class Renderer { Auto, Software, Hardware } renderer = Renderer::Auto;
    bool fullscreen = false;
    bool help = false;
    // Where --warp starts the game: a chapter, a section and a line number
    // counted from 1, as the scripts count them.
    struct Warp {
        int chapter = 0;
        int section = 0;
        int line = 1;
    };
    std::optional<Warp> warp;
    // The --flag NAME=VALUE settings, in order.
    std::vector<std::pair<std::string, int>> flags;
};

// Parses argv; on a mistake returns nothing and sets `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

extern const char* const kUsage;

}  // namespace yonkai

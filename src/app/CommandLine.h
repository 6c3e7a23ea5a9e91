#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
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
};

// Parses argv; on a mistake returns nothing and sets `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

extern const char* const kUsage;

}  // namespace yonkai

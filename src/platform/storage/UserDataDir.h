#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The per-user folder for saves, settings and the log: `requested` when
// given, else the platform's application data folder for "yonkai" (on Linux
// ~/.local/share/yonkai/). Created when missing; nothing when that fails.
std::optional<std::filesystem::path> UserDataDir(
    const std::optional<std::filesystem::path>& requested);

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

// Replaces the file at `path` with `bytes` so that the file of that name is
// always whole, the old one or the new one: the bytes go to a temporary file
// beside it (the name plus ".tmp"), are flushed to the disk, and the
// temporary file is then renamed over the old one. On failure the temporary
// file is removed, the old file is left as it was, and `error` says why.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error);

}  // namespace engine

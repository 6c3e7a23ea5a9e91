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

// The two halves of the above, for a caller that must put the new file in
// place only once something else is done (a save's keys committed): the
// bytes go to the temporary file, flushed; later the rename makes them the
// file of that name. A failed rename leaves the temporary file for the next
// write to replace.
std::filesystem::path TemporaryPathOf(const std::filesystem::path& path);
bool WriteTemporaryFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                        std::string& error);
bool PutTemporaryFileInPlace(const std::filesystem::path& path, std::string& error);

}  // namespace engine

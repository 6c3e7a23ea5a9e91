#include "platform/capture/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace engine {

namespace {

std::string Reason(int code) {
    return std::error_code(code, std::generic_category()).message();
}

// Writes everything, going on after partial writes and interruptions.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = temporary.string() + ": " + Reason(errno);
        return false;
    }
    // Flushed before the rename: otherwise a power cut could leave the new
    // name on a file whose contents never reached the disk.
    bool done = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int failure = done ? 0 : errno;
    if (::close(fd) != 0 && done) {
        done = false;
        failure = errno;
    }
    if (done && std::rename(temporary.c_str(), path.c_str()) == 0) {
        return true;
    }
    error = path.string() + ": " + Reason(done ? errno : failure);
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace engine

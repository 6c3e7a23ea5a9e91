/*
 * Replaces a file so that a reader sees either the old contents or the complete new ones. The
 * bytes go to a temporary file beside the target, are flushed and closed, and a rename then puts
 * them in place. WriteFileAtomically runs both steps; they can also be called separately, in that
 * order and with the same path, from which the second step works out the temporary name again.
 */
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
        // A write may take only a part: if 4 of 10 bytes went out, the last 6 are left for the
        // next round.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::filesystem::path TemporaryPathOf(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

bool WriteTemporaryFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                        std::string& error) {
    const std::filesystem::path temporary = TemporaryPathOf(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = temporary.string() + ": " + Reason(errno);
        return false;
    }
    // Flushed before the rename: otherwise a power cut could leave the new
    // name on a file whose contents never reached the disk.
    bool done = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved now, as close and unlink below may overwrite errno.
    int failure = done ? 0 : errno;
    // close can be the first call to report a failed write; an earlier failure keeps its own
    // reason.
    if (::close(fd) != 0 && done) {
        done = false;
        failure = errno;
    }
    if (!done) {
        error = temporary.string() + ": " + Reason(failure);
        ::unlink(temporary.c_str());
    }
    return done;
}

// A failed rename leaves the temporary file behind. WriteFileAtomically removes it; a caller who
// runs this step alone has to remove it or try again.
bool PutTemporaryFileInPlace(const std::filesystem::path& path, std::string& error) {
    const std::filesystem::path temporary = TemporaryPathOf(path);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = path.string() + ": " + Reason(errno);
        return false;
    }
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error) {
    if (!WriteTemporaryFile(path, bytes, error)) {
        return false;
    }
    if (PutTemporaryFileInPlace(path, error)) {
        return true;
    }
    ::unlink(TemporaryPathOf(path).c_str());
    return false;
}

}  // namespace engine

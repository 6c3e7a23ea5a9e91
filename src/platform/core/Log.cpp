/*
 * Turns each message into one LogLine and passes it to standard error, the attached file and the
 * subscribers, in that order. Info and Error both end in Write, which holds the lock until the
 * last callback returns. The file side keeps a running byte count, which AttachFile takes from the
 * size on disk and WriteToFile advances; at the limit RotateFile starts a new file.
 */
#include "platform/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

char LevelLetter(LogLevel level) {
    return level == LogLevel::Error ? 'E' : 'I';
}

std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    return buffer;
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    const std::lock_guard hold(lock);
    const LogLine line{level, std::string(message)};
    if (echoToStderr) {
        std::fprintf(stderr, "%c %s\n", LevelLetter(level), line.message.c_str());
    }
    // Written before the callbacks run, so a line that a subscriber logs in answer lands in the
    // file after this one.
    WriteToFile(level, line.message);

    // A snapshot, so that callbacks may change the list while we walk it.
    const auto snapshot = subscriptions;
    for (const auto& subscription : snapshot) {
        if (subscription->active) {
            subscription->callback(line);
        }
    }
}

void Log::SetEchoToStderr(bool echo) {
    const std::lock_guard hold(lock);
    echoToStderr = echo;
}

Log::SubscriptionId Log::Subscribe(Subscriber subscriber) {
    const std::lock_guard hold(lock);
    const SubscriptionId id = nextId++;
    subscriptions.push_back(
        std::make_shared<Subscription>(Subscription{id, std::move(subscriber)}));
    return id;
}

void Log::Unsubscribe(SubscriptionId id) {
    const std::lock_guard hold(lock);
    std::erase_if(subscriptions, [id](const std::shared_ptr<Subscription>& subscription) {
        if (subscription->id != id) {
            return false;
        }
        // Write's snapshot shares this object, so the flag also stops a delivery already under
        // way; erasing the list entry alone would not.
        subscription->active = false;
        return true;
    });
}

bool Log::AttachFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    const std::lock_guard hold(lock);
    file.close();
    filePath = path;
    fileLimit = maxBytes;
    std::error_code error;
    fileBytes = std::filesystem::exists(path, error) ? std::filesystem::file_size(path, error) : 0;
    // A failed file_size returns the largest value, which would force a rotation at once.
    if (error) {
        fileBytes = 0;
    }
    file.open(path, std::ios::app | std::ios::binary);
    if (!file) {
        // Takes the lock a second time on this thread, which the recursive mutex allows. The file
        // is not open, so WriteToFile skips the line.
        Error("ログファイルを開けません: " + path.string());
        return false;
    }
    if (fileBytes >= fileLimit) {
        RotateFile();
    }
    return true;
}

void Log::WriteToFile(LogLevel level, std::string_view message) {
    if (!file.is_open()) {
        return;
    }
    std::string entry = TimeStamp();
    entry += ' ';
    entry += LevelLetter(level);
    entry += ' ';
    entry += message;
    entry += '\n';
    file << entry;
    file.flush();
    fileBytes += entry.size();
    // Checked after writing, so an entry is never split: with a limit of 100, 90 bytes plus an
    // entry of 20 makes 110, then the file rotates.
    if (fileBytes >= fileLimit) {
        RotateFile();
    }
}

void Log::RotateFile() {
    file.close();
    std::error_code error;
    std::filesystem::path older = filePath;
    older += ".1";
    std::filesystem::rename(filePath, older, error);
    file.open(filePath, std::ios::trunc | std::ios::binary);
    fileBytes = 0;
}

}  // namespace engine

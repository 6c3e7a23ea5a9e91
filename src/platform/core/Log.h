#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string message;
};

// The debug log. Lines go to every subscriber, to the log file when one is
// attached and to standard error when echoing is on.
//
// Subscribers may subscribe or unsubscribe anyone (themselves included) from
// inside their callback: a line is delivered to the subscribers that existed
// when it was written and are still subscribed when their turn comes.
//
// Lines may come from any thread (the start loads the fonts and the store
// beside opening the window); one line is written whole before the next.
class Log {
public:
    using Subscriber = std::function<void(const LogLine&)>;
    using SubscriptionId = std::uint64_t;

    Log() = default;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void Info(std::string_view message);
    void Error(std::string_view message);
    void Write(LogLevel level, std::string_view message);

    SubscriptionId Subscribe(Subscriber subscriber);
    void Unsubscribe(SubscriptionId id);

    // Appends to `path`; when the file grows past `maxBytes` it is moved to
    // `path` + ".1" (replacing the older one) and a new file is begun, so the
    // log never takes more than twice `maxBytes` on disk.
    bool AttachFile(const std::filesystem::path& path, std::uintmax_t maxBytes = 1 << 20);
    void SetEchoToStderr(bool echo);

private:
    struct Subscription {
        SubscriptionId id;
        Subscriber callback;
        bool active = true;
    };

    void WriteToFile(LogLevel level, std::string_view message);
    void RotateFile();

    // Recursive: a subscriber may write a line of its own.
    std::recursive_mutex lock;
    std::vector<std::shared_ptr<Subscription>> subscriptions;
    SubscriptionId nextId = 1;
    bool echoToStderr = false;
    std::filesystem::path filePath;
    std::ofstream file;
    std::uintmax_t fileBytes = 0;
    std::uintmax_t fileLimit = 0;
};

}  // namespace engine

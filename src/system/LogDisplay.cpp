/*
 * Mirrors the log into a label by subscribing on creation, rebuilding the label's text from a
 * bounded queue on every message, and unsubscribing on destruction.
 */
#include "system/LogDisplay.h"

#include "platform/core/Services.h"
#include "platform/widgets/Label.h"

namespace yonkai {

void LogDisplay::OnCreate() {
    log = &GetServices().log;
    subscription = log->Subscribe([this](const engine::LogLine& line) { Append(line.message); });
}

LogDisplay::~LogDisplay() {
    // Still null if OnCreate never ran, when there is no subscription to end.
    if (log != nullptr) {
        log->Unsubscribe(subscription);
    }
}

void LogDisplay::Append(const std::string& line) {
    lines.push_back(line);
    // The 65th line pushes out the oldest.
    if (lines.size() > kKeptLines) {
        lines.pop_front();
    }
    if (message == nullptr) {
        return;
    }
    std::string shown;
    for (const std::string& kept : lines) {
        shown += '\n';
        shown += kept;
    }
    message->SetText(shown);
}

}  // namespace yonkai

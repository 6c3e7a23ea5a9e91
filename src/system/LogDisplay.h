#pragma once

#include <deque>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace engine {
class Label;
}

namespace yonkai {

// A diagnostic overlay: from its creation until its destruction it shows
// every logged message, each after a line break, in its label. Only the
// newest lines are kept, so a long session cannot grow the label without end.
class LogDisplay final : public engine::Component {
public:
    static constexpr std::size_t kKeptLines = 64;

    engine::Label* message = nullptr;

    ~LogDisplay() override;
    void OnCreate() override;

private:
    void Append(const std::string& line);

    engine::Log* log = nullptr;
    engine::Log::SubscriptionId subscription = 0;
    std::deque<std::string> lines;
};

}  // namespace yonkai

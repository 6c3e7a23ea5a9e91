#pragma once

#include <string>
#include <string_view>

#include "platform/core/Clock.h"

namespace yonkai {

// The label of a save: "yyyy年MM月dd日hh時mm分ss秒" on the 12-hour clock with no
// morning or afternoon mark, a line break, the speaker as the line holds it,
// ":" and the line's text as it is displayed.
std::string SlotLabel(const engine::LocalDateTime& when, std::string_view speaker,
                      std::string_view displayedText);

}  // namespace yonkai

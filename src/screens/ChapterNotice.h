#pragma once

#include <string_view>

namespace yonkai {

// What the card of a chapter still to come says, and the title's notice
// with it.
inline constexpr std::string_view kChapterToComeNotice =
    "第２章は、ただいま準備中です。\nアップデートをお待ちください。";

}  // namespace yonkai

#include "save/SlotLabel.h"

#include <cstdio>

namespace yonkai {

std::string SlotLabel(const engine::LocalDateTime& when, std::string_view speaker,
                      std::string_view displayedText) {
    const int hour12 = when.hour % 12 == 0 ? 12 : when.hour % 12;
    // Room for six fields of any int (11 characters each at most) and the
    // six three-byte unit characters: a date no clock gives must not cut a
    // character of the label in half.
    char stamp[6 * 11 + 6 * 3 + 1];
    std::snprintf(stamp, sizeof stamp, "%04d年%02d月%02d日%02d時%02d分%02d秒", when.year,
                  when.month, when.day, hour12, when.minute, when.second);
    std::string label = stamp;
    label += "\n";
    label += speaker;
    label += ":";
    label += displayedText;
    return label;
}

}  // namespace yonkai

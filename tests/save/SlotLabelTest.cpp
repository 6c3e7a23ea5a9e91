#include "save/SlotLabel.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/text/Utf.h"

namespace {

TEST(SlotLabel, TheStampUsesTheTwelveHourClockWithNoMark) {
    const struct {
        engine::LocalDateTime when;
        const char* stamp;
    } cases[] = {
        {{2020, 5, 3, 21, 7, 5}, "2020年05月03日09時07分05秒"},
        {{2026, 12, 24, 0, 0, 0}, "2026年12月24日12時00分00秒"},
        {{2026, 1, 1, 12, 59, 59}, "2026年01月01日12時59分59秒"},
        {{999, 1, 1, 1, 1, 1}, "0999年01月01日01時01分01秒"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(yonkai::SlotLabel(c.when, "Tirel", "x"), std::string(c.stamp) + "\nTirel:x");
    }
}

// No clock gives such a date, but a stamp cut short in its buffer would cut
// a character of the label in half and the rest of the label off.
TEST(SlotLabel, ADateOfAnyNumbersKeepsTheWholeLabelInUtf8) {
    constexpr int low = std::numeric_limits<int>::min();
    const std::string label = yonkai::SlotLabel({low, low, low, low, low, low}, "話者", "一行");
    EXPECT_EQ(label,
              "-2147483648年-2147483648月-2147483648日-8時-2147483648分-2147483648秒\n話者:一行");
    EXPECT_EQ(engine::ToUtf8(engine::ToUtf16(label)), label);
}

}  // namespace

/*
 * Checks that ParseCellInt reads a whole UTF-16 cell as a signed decimal int and gives an empty
 * optional for anything else.
 */
#include "story/CellNumber.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(CellNumber, ReadsSignedDecimalsWithBlanksAroundThem) {
    // Both ends of the int range must be accepted, and a leading zero does not make a number
    // octal.
    const std::pair<std::u16string_view, int> numbers[] = {
        {u"0", 0},
        {u"42", 42},
        {u"+7", 7},
        {u"-3", -3},
        {u" \t12\r\n", 12},
        {u"007", 7},
        {u"2147483647", INT_MAX},
        {u"-2147483648", INT_MIN},
    };
    for (const auto& [cell, value] : numbers) {
        EXPECT_EQ(yonkai::ParseCellInt(cell), value) << value;
    }
}

TEST(CellNumber, RefusesEverythingElse) {
    // Includes the first value beyond each end of the int range, and a full-width digit, which
    // does not count as a digit.
    const std::u16string_view refused[] = {
        u"",        u" ",   u"+",          u"-",           u"1.5",
        u"1 2",     u"12a", u"0x1F",       u"１",          u"--1",
        u"+-1",     u"1-",  u"2147483648", u"-2147483649", u"99999999999999999999",
        u"\u30001",  // an ideographic space is not a blank here
    };
    for (const std::u16string_view cell : refused) {
        EXPECT_FALSE(yonkai::ParseCellInt(cell).has_value()) << cell.size();
    }
}

}  // namespace

/*
 * Checks the UTF-8 and UTF-16 conversions in both directions, mostly on malformed input, from two
 * tables and two direct tests. Each table row carries a label that is printed on failure, its
 * input and the exact expected output, so both the number and the position of the U+FFFD
 * replacements are fixed. Expected values are written out by hand rather than computed with the
 * opposite conversion, so an error in one direction cannot hide one in the other.
 */
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

namespace {

using engine::ToUtf16;
using engine::ToUtf8;

struct Utf8Case {
    const char* what;
    std::string_view bytes;
    std::u16string_view expected;
};

// Each maximal ill-formed part becomes one U+FFFD and decoding goes on at the
// next byte that can begin a character.
const Utf8Case kUtf8Cases[] = {
    {"plain Japanese", "「Quorlithの伝説」", u"「Quorlithの伝説」"},
    {"a character outside the BMP", "\xF0\xA0\xAE\xB7", u"\U00020BB7"},
    {"a stray continuation byte", "a\x80z", u"a\uFFFDz"},
    {"bytes that never occur", "\xFE\xFF", u"\uFFFD\uFFFD"},
    {"an overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
    {"an overlong three-byte form", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
    {"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    {"a value past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"a sequence cut short by a letter",
     "\xE3\x81"
     "A",
     u"\uFFFDA"},
    {"a sequence cut short by the end", "\xE3\x81", u"\uFFFD"},
    {"a four-byte sequence cut short by the end", "\xF0\x9F\x98", u"\uFFFD"},
    // The view ends inside a character whose last byte lies just past it.
    {"a view ending inside a character", std::string_view("\xE3\x81\x82", 2), u"\uFFFD"},
};

TEST(UtfTest, Utf8ToUtf16ReplacesEveryIllFormedPartOnce) {
    for (const Utf8Case& c : kUtf8Cases) {
        EXPECT_EQ(ToUtf16(c.bytes), c.expected) << c.what;
    }
}

struct Utf16Case {
    const char* what;
    std::u16string_view units;
    std::string_view expected;
};

const Utf16Case kUtf16Cases[] = {
    {"a surrogate pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
    {"a lone high surrogate at the end", std::u16string_view(u"a\xD800", 2), "a\xEF\xBF\xBD"},
    {"a lone low surrogate", std::u16string_view(u"\xDC00z", 2), "\xEF\xBF\xBDz"},
    {"a high surrogate before a letter",
     std::u16string_view(u"\xD83D"
                         u"A",
                         2),
     "\xEF\xBF\xBD"
     "A"},
    {"a pair in the wrong order", std::u16string_view(u"\xDE00\xD83D", 2),
     "\xEF\xBF\xBD\xEF\xBF\xBD"},
    // The view ends between the two halves of a pair.
    {"a view ending inside a pair", std::u16string_view(u"\U0001F600", 1), "\xEF\xBF\xBD"},
};

TEST(UtfTest, Utf16ToUtf8ReplacesLoneSurrogates) {
    for (const Utf16Case& c : kUtf16Cases) {
        EXPECT_EQ(ToUtf8(c.units), c.expected) << c.what;
    }
}

// The sample mixes characters of one, three and four UTF-8 bytes; U+20BB7 also needs a surrogate
// pair in UTF-16.
TEST(UtfTest, WellFormedTextSurvivesTheRoundTrip) {
    const std::string text = "序章 END...\u3000第一章-Quorlith-\U00020BB7\n<color=red>赤</color>";
    EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
}

TEST(UtfTest, AppendingAnImpossibleCodePointGivesTheReplacementCharacter) {
    std::u16string utf16;
    std::string utf8;
    // A surrogate and the first value past U+10FFFF: each appends one replacement, which makes two
    // in each string.
    for (const char32_t c : {U'\xD800', static_cast<char32_t>(0x110000)}) {
        engine::AppendUtf16(utf16, c);
        engine::AppendUtf8(utf8, c);
    }
    EXPECT_EQ(utf16, u"\uFFFD\uFFFD");
    EXPECT_EQ(utf8, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace

#include "platform/text/RichText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Color;

// The colour of each character, one letter apiece: '.' untagged, r red,
// c cyan, g green, m magenta, h the half-transparent red "#FF000080".
std::optional<Color> ColorOf(char code) {
    switch (code) {
        case 'r':
            return Color{1.0f, 0.0f, 0.0f, 1.0f};
        case 'c':
            return Color{0.0f, 1.0f, 1.0f, 1.0f};
        case 'g':
            return Color{0.0f, 1.0f, 0.0f, 1.0f};
        case 'm':
            return Color{1.0f, 0.0f, 1.0f, 1.0f};
        case 'h':
            return Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f};
        default:
            return std::nullopt;
    }
}

struct Case {
    std::u16string_view markup;
    std::u32string_view shown;
    std::string_view colors;
};

const Case kCases[] = {
    {u"ただの文", U"ただの文", "...."},
    {u"<color=red>赤</color>と<color=cyan>青</color>", U"赤と青", "r.c"},
    {u"<color=green>緑</color><color=magenta>紫</color>", U"緑紫", "gm"},
    // Pairs nest; closing returns to the colour outside.
    {u"<color=red>a<color=cyan>b</color>c</color>d", U"abcd", "rcr."},
    // An open colour runs to the end.
    {u"<color=green>ab", U"ab", "gg"},
    {u"<color=#FF000080>x</color>", U"x", "h"},
    {u"<color=#ff0000>x", U"x", "r"},
    // What is not a colour tag is shown as written.
    {u"<b>x</b>", U"<b>x</b>", "........"},
    {u"<color=purple>x", U"<color=purple>x", "..............."},
    {u"<color=#GG0000>x", U"<color=#GG0000>x", "................"},
    {u"<color=#FF00>x", U"<color=#FF00>x", ".............."},
    {u"x</color>", U"x</color>", "........."},
    {u"<color=red", U"<color=red", ".........."},
    {u"<<color=red>x", U"<x", ".r"},
    {u"<color=red>a</color></color>", U"a</color>", "r........"},
    // Line breaks are kept as characters, in one spelling.
    {u"あ\nい\r\nう\rえ", U"あ\nい\nう\nえ", "......."},
    {u"<color=cyan>\U00020BB7</color>", U"\U00020BB7", "c"},
};

TEST(RichTextTest, ParsesColourTagsAndShowsEverythingElseAsWritten) {
    for (const Case& c : kCases) {
        const std::vector<engine::RichChar> parsed = engine::ParseRichText(c.markup);
        std::u32string shown;
        std::string colors;
        for (const engine::RichChar& rc : parsed) {
            shown += rc.codePoint;
            char code = '?';
            for (char candidate : std::string_view(".rcgmh")) {
                if (rc.color == ColorOf(candidate)) {
                    code = candidate;
                }
            }
            colors += code;
        }
        EXPECT_EQ(shown, c.shown) << "markup #" << (&c - kCases);
        EXPECT_EQ(colors, c.colors) << "markup #" << (&c - kCases);
    }
}

TEST(RichTextTest, TheNamedAndHexColoursAreKnown) {
    for (std::u16string_view name : {u"red", u"green", u"blue", u"cyan", u"magenta", u"yellow",
                                     u"white", u"black", u"#00000000", u"#a0B1c2"}) {
        EXPECT_TRUE(engine::ParseColorName(name).has_value());
    }
    for (std::u16string_view name : {u"Red", u"", u"#", u"#1234567", u"grey"}) {
        EXPECT_FALSE(engine::ParseColorName(name).has_value());
    }
}

}  // namespace

/*
 * Checks the dialogue markup in its two forms: translating a whole text at once, and typing it in
 * steps that append to what is already shown and return the next position. The two must agree, so
 * one table of cases serves both, and the last test compares them over a large generated set of
 * texts. Texts that end inside a marker get special attention, because there a step could read
 * beyond the text or fail to move on.
 */
#include "story/TextMarkup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/Utf.h"

namespace {

using yonkai::TranslateText;
using yonkai::TypeStep;

// The name is only printed when a case fails; display is the text expected on screen for the raw
// text.
struct MarkupCase {
    const char* name;
    std::u16string text;
    std::u16string display;
};

// A marker is four units long: <, a letter, a third unit that is skipped, and the unit to colour.
// In <G>ab the letter picks green, a is coloured and b stays plain. An unknown letter drops all
// four units, so <Q>xy leaves y.
const std::vector<MarkupCase>& Cases() {
    static const std::vector<MarkupCase> cases{
        {"line break", u"a@b", u"a\nb"},
        {"wide line break", u"a＠b", u"a\nb"},
        {"red", u"<R>x", u"<color=red>x</color>"},
        {"the third unit is not looked at", u"<Rzx", u"<color=red>x</color>"},
        {"cyan", u"<C>x", u"<color=cyan>x</color>"},
        {"green colours one unit", u"<G>ab", u"<color=green>a</color>b"},
        {"another letter: four units vanish", u"<Q>xy", u"y"},
        {"colour letters are capitals", u"<r>xy", u"y"},
        {"a second line break is a plain unit", u"@@", u"\n@"},
        {"line break then a colour marker", u"@<C>x", u"\n<color=cyan>x</color>"},
        {"empty", u"", u""},
        {"a coloured word carries one marker per unit", u"<R>赤<R>い",
         u"<color=red>赤</color><color=red>い</color>"},
        {"a marker colours even a marker", u"<G>@z", u"<color=green>@</color>z"},
        {"Japanese line", u"「静かだね」@<C>…", u"「静かだね」\n<color=cyan>…</color>"},
        // Texts cut short inside a marker: the incomplete marker is dropped.
        {"trailing line break", u"a@", u"a"},
        {"trailing wide line break", u"a＠", u"a"},
        {"only a line break", u"@", u""},
        {"trailing <", u"a<", u"a"},
        {"< and a colour letter", u"a<R", u"a"},
        {"colour marker without its unit", u"a<R>", u"a"},
        {"other letter cut short", u"a<Q>", u"a"},
        {"line break then a marker cut short", u"a@<G", u"a\n"},
    };
    return cases;
}

TEST(TextMarkupTest, TranslatesEveryCase) {
    for (const MarkupCase& c : Cases()) {
        EXPECT_EQ(engine::ToUtf8(TranslateText(c.text)), engine::ToUtf8(c.display)) << c.name;
    }
}

// Typing from position 0 to the end must build the same text as translating it in one go, with no
// step leaving the text's bounds.
TEST(TextMarkupTest, TypingStepByStepEndsWithTheTranslatedText) {
    for (const MarkupCase& c : Cases()) {
        std::u16string shown;
        std::size_t position = 0;
        while (position < c.text.size()) {
            const std::size_t next = TypeStep(c.text, position, shown);
            // A step that does not move on would keep this loop going forever, so the test stops
            // at once instead.
            ASSERT_GT(next, position) << c.name;
            ASSERT_LE(next, c.text.size()) << c.name;
            position = next;
        }
        EXPECT_EQ(shown, c.display) << c.name;
    }
}

// The next position counts the units read, not those shown: @<G>xy reads the line break and a
// four-unit marker, giving 5, while <Q>xy also moves on by 4 but shows nothing.
TEST(TextMarkupTest, AStepIsOneUnitAMarkerWithItsUnitOrALineBreakWithWhatFollows) {
    const struct {
        std::u16string text;
        std::size_t next;
        std::u16string shown;
    } steps[] = {
        {u"ab", 1, u"a"},    {u"<R>xy", 4, u"<color=red>x</color>"},
        {u"<Q>xy", 4, u""},  {u"@ab", 2, u"\na"},
        {u"@@a", 2, u"\n@"}, {u"@<G>xy", 5, u"\n<color=green>x</color>"},
    };
    for (const auto& step : steps) {
        // Starting with text already in place proves that a step appends to it and does not
        // replace it.
        std::u16string shown = u"before";
        EXPECT_EQ(TypeStep(step.text, 0, shown), step.next) << engine::ToUtf8(step.text);
        EXPECT_EQ(shown, u"before" + step.shown) << engine::ToUtf8(step.text);
    }
}

// The returned position is held to the length of the text, 3 here, even when the given one is far
// beyond it.
TEST(TextMarkupTest, AStepAtOrPastTheEndShowsNothing) {
    for (const std::size_t position : {std::size_t{3}, std::size_t{4}, std::size_t{100}}) {
        std::u16string shown;
        EXPECT_EQ(TypeStep(u"abc", position, shown), 3u);
        EXPECT_TRUE(shown.empty());
    }
}

// Every text of up to six units over the characters that matter: no step
// reads past the end (the sanitizer build checks), each step moves on, and
// typing ends with the translated text.
TEST(TextMarkupTest, NoTextOfMarkupCharactersReadsPastItsEnd) {
    // R stands for a known colour letter, Q for an unknown one and x for plain text. The > is left
    // out because the third unit of a marker is not looked at.
    const std::u16string alphabet = u"@＠<RQx";
    std::vector<std::u16string> texts{u""};
    for (std::size_t length = 1; length <= 6; ++length) {
        // New texts are collected apart, since adding to the vector being walked could invalidate
        // the loop's iterators.
        std::vector<std::u16string> longer;
        for (const std::u16string& text : texts) {
            // Only texts exactly one unit shorter are extended; extending the older ones again
            // would produce duplicates. With six characters this gives 1 + 6 + 36 + 216 + 1296 +
            // 7776 + 46656 = 55987 texts.
            if (text.size() + 1 == length) {
                for (const char16_t unit : alphabet) {
                    longer.push_back(text + unit);
                }
            }
        }
        texts.insert(texts.end(), longer.begin(), longer.end());
    }
    for (const std::u16string& text : texts) {
        // A heap block exactly as long as the text, so that a read past its
        // end is a read past the allocation (a string's own buffer is longer).
        const auto units = std::make_unique<char16_t[]>(text.size());
        std::copy(text.begin(), text.end(), units.get());
        const std::u16string_view exact(units.get(), text.size());
        std::u16string shown;
        std::size_t position = 0;
        while (position < exact.size()) {
            const std::size_t next = TypeStep(exact, position, shown);
            ASSERT_GT(next, position) << engine::ToUtf8(text);
            position = next;
        }
        // Stops at the first mismatch, so that one broken rule does not print thousands of
        // failures.
        ASSERT_EQ(shown, TranslateText(exact)) << engine::ToUtf8(text);
    }
}

}  // namespace

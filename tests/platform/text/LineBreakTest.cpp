#include "platform/text/LineBreaker.h"

#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf.h"

namespace {

using engine::BreakAfter;
using text_testing::FixedMeasure;
using text_testing::LineTexts;
using Lines = std::vector<std::string>;

// The text with "|" wherever a line may end.
std::string MarkBreaks(std::u32string_view text) {
    const std::vector<BreakAfter> breaks = engine::FindLineBreaks(text);
    std::string marked;
    for (std::size_t i = 0; i < text.size(); ++i) {
        engine::AppendUtf8(marked, text[i]);
        if (breaks[i] == BreakAfter::Allowed) {
            marked += '|';
        }
    }
    return marked;
}

TEST(LineBreakTest, OpportunitiesFollowTheStrictRule) {
    const struct {
        std::u32string_view text;
        std::string_view marked;
    } cases[] = {
        // Latin words stay whole; nothing breaks after 「 or before 」、。
        {U"「Quorlithの伝説」を、読む", "「Quorlith|の|伝|説」|を、|読|む"},
        // Small kana, the prolonged sound mark and iteration marks stay with
        // the character before them.
        {U"ちゃんと読んだぁっ", "ちゃ|ん|と|読|ん|だぁっ"},
        {U"カードテープ", "カー|ド|テー|プ"},
        {U"人々ゝ", "人々ゝ"},
        {U"えっ！？…まさか", "えっ！？…|ま|さ|か"},
        {U"「『（開く", "「『（開|く"},
        {U"Bob Tirel likes it.", "Bob |Tirel |likes |it."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarkBreaks(c.text), c.marked) << "case #" << (&c - cases);
    }
}

Lines Wrap(std::u16string_view markup, float width) {
    FixedMeasure measure;
    return LineTexts(engine::LayOutText(engine::ParseRichText(markup), measure, {width, 100.0f}));
}

TEST(LineBreakTest, WrapsJapaneseAtTheExpectedPlaces) {
    const struct {
        std::u16string_view text;
        float width;
        Lines lines;
    } cases[] = {
        // 「 + eight letters + の just fill 60; 伝 would not fit.
        {u"「Quorlithの伝説」を、ちゃんと読んだ。",
         60.0f,
         {"「Quorlithの", "伝説」を、", "ちゃんと読ん", "だ。"}},
        // ゃ may not start a line, so ち goes down with it.
        {u"あちょっと", 30.0f, {"あ", "ちょっ", "と"}},
        // Closing punctuation pulls the character before it onto its line.
        {u"あいう。」", 30.0f, {"あい", "う。」"}},
        // An opening bracket goes down with what it opens.
        {u"あい「う」", 30.0f, {"あい", "「う」"}},
        {u"あいカード", 30.0f, {"あい", "カード"}},
        // Spaces hang past the edge instead of starting the next line.
        {u"Bob Tirel", 25.0f, {"Bob", "Tirel"}},
        // Tags take no room.
        {u"<color=red>赤</color>と<color=cyan>青</color>", 20.0f, {"赤と", "青"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Wrap(c.text, c.width), c.lines) << "width " << c.width;
    }
}

TEST(LineBreakTest, ExplicitBreaksAreKeptAndAddNoBlankLines) {
    const struct {
        std::u16string_view text;
        float width;
        Lines lines;
    } cases[] = {
        {u"あい\n\nう", 100.0f, {"あい", "", "う"}},
        // A full line followed by a break is one line, not one and a blank.
        {u"あいう\nえ", 30.0f, {"あいう", "え"}},
        {u"あいうえ\nお", 30.0f, {"あいう", "え", "お"}},
        {u"あ\n", 100.0f, {"あ", ""}},
        {u"\n", 100.0f, {"", ""}},
        {u"", 100.0f, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Wrap(c.text, c.width), c.lines) << "case #" << (&c - cases);
    }
}

TEST(LineBreakTest, ARunWiderThanTheLineIsCutBetweenCharacters) {
    EXPECT_EQ(Wrap(u"Supercalifragilistic", 30.0f), (Lines{"Superc", "alifra", "gilist", "ic"}));
    EXPECT_EQ(Wrap(u"ぁぁぁ", 0.0f), (Lines{"ぁ", "ぁ", "ぁ"}));
    EXPECT_EQ(Wrap(u"「Quorlithの", 40.0f), (Lines{"「Quorli", "thの"}));
}

// Whatever the width, wrapping loses no character, repeats none and makes
// no empty line.
TEST(LineBreakTest, EveryWidthKeepsEveryCharacterOnce) {
    const std::u16string text =
        u"「Quorlithの伝説」を、ちゃんと読んだ？ Supercalifragilistic…カード\nTirelは「はい」";
    std::string expected;
    for (const engine::RichChar& c : engine::ParseRichText(text)) {
        if (c.codePoint != U' ' && c.codePoint != U'\n') {
            engine::AppendUtf8(expected, c.codePoint);
        }
    }
    for (float width = 0.0f; width <= 200.0f; width += 5.0f) {
        std::string joined;
        const Lines lines = Wrap(text, width);
        for (const std::string& line : lines) {
            EXPECT_FALSE(line.empty()) << "width " << width;
            joined += line;
        }
        EXPECT_EQ(joined, expected) << "width " << width;
    }
}

// Blanks that begin a line and are already wider than it cannot show before
// what follows them: they are dropped, never left as a line of their own.
TEST(LineBreakTest, BlanksWiderThanTheLineMakeNoEmptyLine) {
    const struct {
        std::u16string_view text;
        float width;
        Lines lines;
    } cases[] = {
        {u"\t字", 0.0f, {"字"}},
        {u"   ab", 10.0f, {"ab"}},
        {u"\u3000\u3000あい", 15.0f, {"あ", "い"}},
        // A space before combining marks breaks like a space before letters.
        {u" \u0301\u0301\u0301", 0.0f, {"\u0301", "\u0301", "\u0301"}},
        {u"あ\n    い", 10.0f, {"あ", "い"}},
        // Blanks alone on a line between breaks are a blank line, as written.
        {u"あ\n    \nい", 10.0f, {"あ", "", "い"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Wrap(c.text, c.width), c.lines) << "case #" << (&c - cases);
    }
}

// The line-breaking library stops the game on an assertion for U+FFFF (its
// end of input) and for the regional indicators of flags; a script may
// still hold them.
TEST(LineBreakTest, CharactersTheLibraryFailsOnBreakLikeLetters) {
    EXPECT_EQ(engine::FindLineBreaks(U"あ\uFFFFい\uFFFF"),
              engine::FindLineBreaks(U"あ\uFFFEい\uFFFE"));
    EXPECT_EQ(Wrap(u"あ\uFFFFい", 10.0f), (Lines{"あ", "\uFFFF", "い"}));
    // A flag's two letters stay together; the line may end around them.
    EXPECT_EQ(MarkBreaks(U"旗\U0001F1EF\U0001F1F5です\U0001F1E6"),
              "旗|\U0001F1EF\U0001F1F5|で|す|\U0001F1E6");
}

TEST(LineBreakTest, LinesAreAlignedInTheBox) {
    const struct {
        engine::HorizontalAlign horizontal;
        engine::VerticalAlign vertical;
        float x;
        float y;
    } cases[] = {
        {engine::HorizontalAlign::Left, engine::VerticalAlign::Top, 0.0f, 0.0f},
        {engine::HorizontalAlign::Centre, engine::VerticalAlign::Middle, 37.5f, 19.0f},
        {engine::HorizontalAlign::Right, engine::VerticalAlign::Bottom, 75.0f, 38.0f},
    };
    // "あいb " is 25 wide once its trailing space is left out.
    const auto text = engine::ParseRichText(u"あいb ");
    for (const auto& c : cases) {
        FixedMeasure measure;
        const engine::TextLayout layout =
            engine::LayOutText(text, measure, {100.0f, 50.0f, c.horizontal, c.vertical});
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_EQ(layout.lines[0].width, 25.0f);
        EXPECT_EQ(layout.lines[0].glyphs[0].x, c.x);
        EXPECT_EQ(layout.lines[0].y, c.y);
    }
}

}  // namespace

/*
 * Checks how CSVReader::ParseCSV splits UTF-16 text into rows of cells. A table of texts and
 * expected rows covers line ends, quotes and white space; a separate test covers the overload that
 * also reports the text line on which each row begins.
 */
#include "story/CSVReader.h"

#include <gtest/gtest.h>

#include "platform/text/Utf.h"

namespace {

using yonkai::CSVReader;
using yonkai::CSVRows;

struct ParseCase {
    const char* what;
    std::u16string_view text;
    CSVRows rows;
};

// Brackets every cell and puts parentheses round every row, so that empty cells stay visible in a
// failure: a row of "a" and an empty cell reads ([a][]).
std::string Show(const CSVRows& rows) {
    std::string shown;
    for (const auto& row : rows) {
        shown += "(";
        for (const auto& cell : row) {
            shown += "[" + engine::ToUtf8(cell) + "]";
        }
        shown += ")";
    }
    return shown;
}

// Near neighbours here differ on purpose. CR LF alone gives one row with one empty cell, while an
// empty text or a single space gives no row. Leading white space is dropped after a line break but
// kept before a first cell that has text.
const ParseCase kCases[] = {
    {"CR LF between lines", u"a,b\r\nc,d", {{u"a", u"b"}, {u"c", u"d"}}},
    {"LF lines, LF at the end", u"a,b\nc,d\n", {{u"a", u"b"}, {u"c", u"d"}}},
    {"CR LF lines, CR LF at the end", u"a,b\r\nc,d\r\n", {{u"a", u"b"}, {u"c", u"d"}}},
    {"CR alone ends a line", u"a,b\rc,d\r", {{u"a", u"b"}, {u"c", u"d"}}},
    {"blank and white-space lines vanish", u"a,b\r\n\r\n  \r\nc", {{u"a", u"b"}, {u"c"}}},
    {"doubled quotes inside quotes", u"\"x,\"\"y\"\"\",z", {{u"x,\"y\"", u"z"}}},
    {"quotes open after text, text goes on after them", u"ab\"c,d\"e,f", {{u"abc,de", u"f"}}},
    {"line break inside quotes", u"\"line1\r\nline2\",x", {{u"line1\r\nline2", u"x"}}},
    {"leading white space dropped after a line break", u"q\n a, b", {{u"q"}, {u"a", u" b"}}},
    {"leading white space kept at the start of the text", u" a, b", {{u" a", u" b"}}},
    {"a line ending in a comma", u"a,b,", {{u"a", u"b", u""}}},
    {"a lone comma", u",", {{u"", u""}}},
    {"an empty text", u"", {}},
    {"CR LF alone", u"\r\n", {{u""}}},
    {"one space", u" ", {}},
    {"a trailing space at the very end", u"a,b\r\nabc ", {{u"a", u"b"}, {u"abc "}}},
    {"Unicode white space at a line start",
     u"a\n\u3000\u00A0\u2028\t\u0085\u2029b",
     {{u"a"}, {u"b"}}},
    {"a zero-width space is no white space", u"a\n\u200Bb", {{u"a"}, {u"\u200Bb"}}},
    {"white space ending the text after a break", u"a\n\u3000", {{u"a"}}},
    {"a quote left open takes the rest of the text", u"\"ab,c\nd", {{u"ab,c\nd"}}},
    {"a closing quote as the last unit", u"x,\"ab\"", {{u"x", u"ab"}}},
    {"an empty quoted cell at the end", u"a,\"\"", {{u"a", u""}}},
    {"a quote as the last unit outside quotes is text", u"a\"", {{u"a\""}}},
    {"a surrogate pair is two plain units", u"\U0001F47B,\u3042", {{u"\U0001F47B", u"\u3042"}}},
};

TEST(CSVReaderParse, FollowsTheScanningRules) {
    const CSVReader reader;
    for (const ParseCase& c : kCases) {
        const CSVRows rows = reader.ParseCSV(c.text);
        EXPECT_EQ(rows, c.rows) << c.what << ": got " << Show(rows);
    }
}

TEST(CSVReaderParse, TellsTheTextLineOnWhichEachRowBegins) {
    const CSVReader reader;
    std::vector<int> lines;
    const CSVRows rows = reader.ParseCSV(u"h\n\n a\r\n\"x\r\ny\",z\rq", lines);
    ASSERT_EQ(rows, (CSVRows{{u"h"}, {u"a"}, {u"x\r\ny", u"z"}, {u"q"}}));
    EXPECT_EQ(lines, (std::vector<int>{1, 3, 4, 6}));
}

}  // namespace

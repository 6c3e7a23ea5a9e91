/*
 * Turns parsed characters into positioned glyphs. LayOutText measures the characters and fetches
 * the break opportunities, WrapLines cuts the text into spans, and PlaceLine sets a span from x =
 * 0. Alignment comes last, since it needs the number of lines and their widths. The text, advances
 * and breaks run parallel, so an index means the same character in all three.
 */
#include "platform/text/TextLayout.h"

#include <string>

#include "platform/text/LineBreaker.h"

namespace engine {

namespace {

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// A half-open range of character indexes; begin equal to end is an empty line.
struct Span {
    std::size_t begin;
    std::size_t end;
};

bool HasInk(const std::vector<RichChar>& text, std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) {
        if (!IsBlank(text[k].codePoint)) {
            return true;
        }
    }
    return false;
}

// The greedy fill: a line takes characters until the next one would cross
// the edge, then ends at its last opportunity, or, having none, before that
// character. Where that would leave a line of blanks alone (blanks that begin
// a line and fill it), the blanks are dropped instead: they would show as an
// empty line.
std::vector<Span> WrapLines(const std::vector<RichChar>& text, const std::vector<float>& advances,
                            const std::vector<BreakAfter>& breaks, float width) {
    std::vector<Span> spans;
    std::size_t start = 0;
    float lineWidth = 0.0f;
    std::size_t lastBreak = 0;
    bool haveBreak = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (breaks[i] == BreakAfter::Mandatory) {
            // The break character belongs to neither line. Two in a row give a span with begin
            // equal to end, which keeps the blank line.
            spans.push_back({start, i});
            start = i + 1;
            lineWidth = 0.0f;
            haveBreak = false;
            continue;
        }
        // Blanks never force a cut, so they hang past the edge. Requiring i > start leaves at
        // least one character on a line, which ends the loop even at width 0. It repeats because
        // the part carried over from an earlier opportunity may still be too wide with character
        // i. At width 30 and 10 per character, "ab cdef" becomes "ab ", "cde" and "f".
        while (i > start && !IsBlank(text[i].codePoint) && lineWidth + advances[i] > width) {
            const std::size_t end = haveBreak ? lastBreak + 1 : i;
            if (HasInk(text, start, end)) {
                spans.push_back({start, end});
            }
            start = end;
            haveBreak = false;
            lineWidth = 0.0f;
            // A cut at an earlier opportunity carries the characters after it to the new line, so
            // their widths are added up again.
            for (std::size_t k = start; k < i; ++k) {
                lineWidth += advances[k];
            }
        }
        lineWidth += advances[i];
        // Noted only after the width check: an opportunity after character i serves the characters
        // that follow, never i itself.
        if (breaks[i] == BreakAfter::Allowed) {
            lastBreak = i;
            haveBreak = true;
        }
    }
    // After a final break start equals text.size(), so the empty line behind it needs this extra
    // case: "a\n" gives two spans.
    const bool endsWithBreak = !text.empty() && breaks.back() == BreakAfter::Mandatory;
    if (start < text.size() || endsWithBreak) {
        spans.push_back({start, text.size()});
    }
    return spans;
}

TextLine PlaceLine(const std::vector<RichChar>& text, const std::vector<float>& advances,
                   Span span) {
    // Trailing blanks go before measuring, so they do not shift centred or right-aligned text.
    // Leading blanks stay and move the pen.
    std::size_t end = span.end;
    while (end > span.begin && IsBlank(text[end - 1].codePoint)) {
        --end;
    }
    TextLine line;
    line.glyphs.reserve(end - span.begin);
    float pen = 0.0f;
    for (std::size_t i = span.begin; i < end; ++i) {
        if (!IsBlank(text[i].codePoint)) {
            line.glyphs.push_back({text[i].codePoint, pen, text[i].color});
        }
        pen += advances[i];
    }
    line.width = pen;
    return line;
}

// Gives the distance from the box's near edge to the content: 60 used of 100, centred, starts at
// 20.
float AlignOffset(float room, float used, HorizontalAlign align) {
    switch (align) {
        case HorizontalAlign::Left:
            return 0.0f;
        case HorizontalAlign::Centre:
            return (room - used) / 2.0f;
        case HorizontalAlign::Right:
            return room - used;
    }
    return 0.0f;
}

// Turns negative when the text is taller than the box: 140 in a room of 100 starts at -20 for
// Middle, overflowing both ends alike, and at -40 for Bottom.
float AlignOffset(float room, float used, VerticalAlign align) {
    switch (align) {
        case VerticalAlign::Top:
            return 0.0f;
        case VerticalAlign::Middle:
            return (room - used) / 2.0f;
        case VerticalAlign::Bottom:
            return room - used;
    }
    return 0.0f;
}

}  // namespace

TextLayout LayOutText(const std::vector<RichChar>& text, TextMeasure& measure,
                      const LayoutBox& box) {
    std::u32string codePoints;
    codePoints.reserve(text.size());
    std::vector<float> advances;
    advances.reserve(text.size());
    for (const RichChar& c : text) {
        codePoints += c.codePoint;
        // Break characters get no width and the font is not asked about them, but they keep their
        // slot so the indexes stay aligned.
        advances.push_back(IsLineBreakChar(c.codePoint) ? 0.0f : measure.Advance(c.codePoint));
    }
    const std::vector<BreakAfter> breaks = FindLineBreaks(codePoints);

    TextLayout layout;
    layout.lineHeight = measure.LineHeight();
    for (const Span& span : WrapLines(text, advances, breaks, box.width)) {
        layout.lines.push_back(PlaceLine(text, advances, span));
    }

    const float height = layout.lineHeight * static_cast<float>(layout.lines.size());
    const float top = AlignOffset(box.height, height, box.vertical);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        line.y = top + layout.lineHeight * static_cast<float>(i);
        // Uses the line's own width, so lines of different lengths are aligned one by one.
        const float left = AlignOffset(box.width, line.width, box.horizontal);
        for (PlacedGlyph& glyph : line.glyphs) {
            glyph.x += left;
        }
    }
    return layout;
}

}  // namespace engine

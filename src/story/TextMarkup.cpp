/*
 * Converts script markup to display text with a single scanner. TypeStep reads one step at a
 * position, appends what it shows and returns where the next step starts. TranslateText feeds that
 * position back in until the end, so whole text and typed text follow the same rules.
 */
#include "story/TextMarkup.h"

namespace yonkai {

namespace {

constexpr char16_t kLineBreak = u'@';
constexpr char16_t kWideLineBreak = u'＠';
constexpr char16_t kColourMarker = u'<';
// The letter, the unit that is skipped and the coloured unit.
constexpr std::size_t kColourMarkerTail = 3;

bool IsLineBreak(char16_t unit) {
    return unit == kLineBreak || unit == kWideLineBreak;
}

std::u16string_view OpeningTag(char16_t letter) {
    switch (letter) {
        case u'R':
            return u"<color=red>";
        case u'C':
            return u"<color=cyan>";
        case u'G':
            return u"<color=green>";
        default:
            return {};
    }
}

}  // namespace

std::size_t TypeStep(std::u16string_view text, std::size_t position, std::u16string& shown) {
    std::size_t i = position;
    if (i >= text.size()) {
        return text.size();
    }
    // A break does not end the step: `i` moves on, and the unit after it is read as a marker or as
    // itself, never as a second break.
    if (IsLineBreak(text[i])) {
        ++i;
        if (i == text.size()) {
            return i;  // a trailing line break is dropped
        }
        shown += u'\n';
    }
    if (text[i] != kColourMarker) {
        shown += text[i];
        return i + 1;
    }
    // The reads reach i + 3, so four units must remain: "<R>x" leaves 4 and passes, "<R>" leaves 3
    // and is dropped.
    if (text.size() - i <= kColourMarkerTail) {
        return text.size();  // a marker cut short is dropped
    }
    const std::u16string_view tag = OpeningTag(text[i + 1]);
    // For an unknown letter nothing is added, yet the return below still skips all four units.
    if (!tag.empty()) {
        shown += tag;
        shown += text[i + kColourMarkerTail];
        shown += u"</color>";
    }
    return i + kColourMarkerTail + 1;
}

std::u16string TranslateText(std::u16string_view text) {
    std::u16string shown;
    std::size_t position = 0;
    while (position < text.size()) {
        position = TypeStep(text, position, shown);
    }
    return shown;
}

}  // namespace yonkai

#include "platform/text/LineBreaker.h"

#include <linebreak.h>

#include <algorithm>
#include <string>

namespace engine {

namespace {

static_assert(sizeof(char32_t) == sizeof(utf32_t));

// Characters no line may start with, beyond what the algorithm already keeps
// together: the small kana and the marks that lean on the character before
// them, then closing punctuation in full, half and ASCII width.
constexpr std::u32string_view kNoLineStart =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯ"
    U"ーｰゝゞヽヾ々〻‐゠〜～"
    U"。、，．・：；！？…‥）」』】〕〉》〙〗〟］｝’”｡｣､ﾞﾟ"
    U"),.!?:;]}";

// Characters no line may end with: opening brackets.
constexpr std::u32string_view kNoLineEnd = U"「『（【〔〈《〘〖〝［｛‘“｢([{";

// Characters the library stops the game on with an assertion failure,
// though a script may hold them: U+FFFF, which it takes for the end of its
// input, and the regional indicators that flags are written with, a class
// its rules do not know. A noncharacter stands in for them, which breaks as
// a letter does: the letters of a flag stay together, as the rule for them
// says.
bool LibraryFailsOn(char32_t c) {
    return c == 0xFFFF || (c >= 0x1F1E6 && c <= 0x1F1FF);
}
constexpr char32_t kLetterLikeStandIn = 0xFFFE;

bool Contains(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

void InitOnce() {
    static const bool initialised = [] {
        init_linebreak();
        return true;
    }();
    (void)initialised;
}

}  // namespace

bool IsLineBreakChar(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

std::vector<BreakAfter> FindLineBreaks(std::u32string_view text) {
    InitOnce();
    std::vector<BreakAfter> out(text.size(), BreakAfter::None);
    if (text.empty()) {
        return out;
    }
    std::u32string safe(text);
    std::replace_if(safe.begin(), safe.end(), LibraryFailsOn, kLetterLikeStandIn);
    std::vector<char> raw(text.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(safe.data()), safe.size(), "ja",
                         raw.data());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (raw[i] == LINEBREAK_MUSTBREAK) {
            out[i] = IsLineBreakChar(text[i]) ? BreakAfter::Mandatory : BreakAfter::None;
        } else if (raw[i] == LINEBREAK_ALLOWBREAK) {
            out[i] = BreakAfter::Allowed;
        }
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (out[i] != BreakAfter::Allowed) {
            continue;
        }
        const bool nextMayStart = i + 1 < text.size() && !Contains(kNoLineStart, text[i + 1]);
        if (!nextMayStart || Contains(kNoLineEnd, text[i])) {
            out[i] = BreakAfter::None;
        }
    }
    return out;
}

}  // namespace engine

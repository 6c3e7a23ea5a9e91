#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class BreakAfter : std::uint8_t { None, Allowed, Mandatory };

// Where a line may end, for Japanese text with Latin words inside it.
//
// The opportunities are those of the Unicode line-breaking algorithm as
// libunibreak gives them for the language "ja" (which keeps Latin words
// whole and never breaks before 。、」 or after 「), tightened by the strict
// rule: no line starts with a small kana, the prolonged sound mark, an
// iteration mark or closing punctuation, and none ends with an opening
// bracket.
//
// Entry i says whether a line may end after character i. The entry of the
// last character is None unless that character is itself a line break: the
// end of the text is no break opportunity of its own.
std::vector<BreakAfter> FindLineBreaks(std::u32string_view text);

// Characters that end a line by themselves (line feed and its kin).
bool IsLineBreakChar(char32_t c);

}  // namespace engine

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace yonkai {

// The markup of a line's script text, in UTF-16 units:
// - "@" or "＠" is a line break, "\n" on screen;
// - "<", a letter, one unit that is never looked at, then one unit: for the
//   letter R, C or G that last unit is shown between "<color=red>",
//   "<color=cyan>" or "<color=green>" and "</color>"; for any other letter
//   all four units vanish;
// - every other unit shows as itself.
//
// The text is converted one step at a time, and the typing effect shows one
// step per wait: a step is one unit, a colour marker with its unit, or a
// line break together with the unit or colour marker after it (so "@<R>x"
// is one step, and "@@" shows as a line break and an "@").
//
// A marker cut short by the end of the text (a trailing line break, a "<"
// with fewer than three units after it) is dropped; nothing past the end is
// ever read.

// Appends the step that begins at `position` to `shown` and returns the
// position of the next step: past `position` and at most the text's size.
// At or past the end of the text it appends nothing and returns the size.
std::size_t TypeStep(std::u16string_view text, std::size_t position, std::u16string& shown);

// The whole display text: every step from position 0, joined. The typing
// effect ends with exactly this text. Pure: it writes no log line.
std::u16string TranslateText(std::u16string_view text);

}  // namespace yonkai

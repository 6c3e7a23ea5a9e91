#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Conversions between UTF-8 (files, the database, SDL_ttf), UTF-16 (story
// text, whose positions count UTF-16 units) and code points (layout).
//
// Promises: no input is refused and none is read past its end. Every
// ill-formed part (a stray or truncated byte sequence, an overlong or
// surrogate encoding, a value above U+10FFFF, a lone surrogate) becomes one
// U+FFFD, and decoding goes on with the next unit that can begin a character.

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

// Decodes the code point that begins at `index` and moves `index` past it;
// `index` must be below the text's size.
char32_t NextCodePoint(std::string_view utf8, std::size_t& index);
char32_t NextCodePoint(std::u16string_view utf16, std::size_t& index);

// Appends one code point; a surrogate or a value above U+10FFFF is appended
// as U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);
void AppendUtf16(std::u16string& out, char32_t codePoint);

}  // namespace engine

/*
 * Decodes and encodes UTF-8 and UTF-16 one code point at a time; the whole-string conversions feed
 * the decoder of one form into the appender of the other. A decoder moves the caller's index by at
 * least one unit per call, which is what ends the loops here. Bad input does not stop a
 * conversion: U+FFFD takes its place.
 */
#include "platform/text/Utf.h"

namespace engine {

namespace {

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t NextCodePoint(std::string_view utf8, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(utf8[index++]);
    if (lead < 0x80) {
        return lead;
    }
    // The length of the sequence and the range its second byte must lie in,
    // which is what rules out overlong forms, surrogates and values past
    // U+10FFFF.
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only begin overlong forms of ASCII, so they fall to the last branch, with
    // stray continuation bytes and F5 to FF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0, a second byte below A0 would spell a value under U+0800, which fits in two
        // bytes; after ED, one above 9F would spell a surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0, a second byte below 90 would spell a value under U+10000; after F4, one above
        // 8F would pass U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return kReplacementCharacter;
    }
    // Keeps the lead's 5, 4 or 3 payload bits for lengths 2, 3 and 4. For E3 81 82 the mask is
    // 0x0F, and the value goes 0x3, 0xC1, 0x3042.
    char32_t value = lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        if (index >= utf8.size()) {
            return kReplacementCharacter;
        }
        const auto byte = static_cast<unsigned char>(utf8[index]);
        const bool fits = i == 1 ? (byte >= low && byte <= high) : IsContinuation(byte);
        if (!fits) {
            // The byte is left for the next call: it may begin a character.
            return kReplacementCharacter;
        }
        value = (value << 6) | (byte & 0x3F);
        ++index;
    }
    return value;
}

char32_t NextCodePoint(std::u16string_view utf16, std::size_t& index) {
    const char16_t unit = utf16[index++];
    if (unit < 0xD800 || unit > 0xDFFF) {
        return unit;
    }
    // Only a high surrogate with a low one right after it makes a pair. Otherwise the index stays
    // on the next unit, which is then decoded by itself.
    if (unit <= 0xDBFF && index < utf16.size()) {
        const char16_t next = utf16[index];
        if (next >= 0xDC00 && next <= 0xDFFF) {
            ++index;
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (next - 0xDC00);
        }
    }
    return kReplacementCharacter;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (IsSurrogate(c) || c > 0x10FFFF) {
        c = kReplacementCharacter;
    }
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (IsSurrogate(c) || c > 0x10FFFF) {
        c = kReplacementCharacter;
    }
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        // Leaves 20 bits, ten for each half: U+1F600 becomes 0xF600, which splits into D83D and
        // DE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: a byte yields at most one unit, and the two units of a pair come from
    // four bytes.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        AppendUtf16(out, NextCodePoint(utf8, i));
    }
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string out;
    // A unit yields at most three bytes; the four-byte forms come from two units.
    out.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size();) {
        AppendUtf8(out, NextCodePoint(utf16, i));
    }
    return out;
}

}  // namespace engine

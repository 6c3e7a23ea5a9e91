/*
 * Turns UTF-16 label text into code points, each paired with the colour in force where it stands.
 * ParseRichText walks the text once with a stack of open colours: a valid opening tag pushes, a
 * closing tag pops, and the rest comes out as characters. ParseColorName decides whether an
 * opening tag is valid, so a value it refuses turns the tag into plain text.
 */
#include "platform/text/RichText.h"

#include <array>

#include "platform/text/Utf.h"

namespace engine {

namespace {

constexpr std::u16string_view kOpenPrefix = u"<color=";
constexpr std::u16string_view kClose = u"</color>";

struct NamedColor {
    std::u16string_view name;
    Color color;
};

constexpr std::array<NamedColor, 8> kNamedColors{{
    {u"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {u"green", {0.0f, 1.0f, 0.0f, 1.0f}},
    {u"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {u"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {u"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {u"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
    {u"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {u"black", {0.0f, 0.0f, 0.0f, 1.0f}},
}};

int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    // No digit has this value, so callers can test for a negative result before combining digits.
    return -1;
}

std::optional<Color> ParseHexColor(std::u16string_view digits) {
    // Both lengths are even, which keeps digits[i + 1] in range below.
    if (digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    // Alpha starts opaque and is overwritten only by an eight-digit value.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = HexDigit(digits[i]);
        const int low = HexDigit(digits[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // The pair "80" gives 8 * 16 + 0 = 128, about 0.502.
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> ParseColorName(std::u16string_view value) {
    if (value.starts_with(u'#')) {
        return ParseHexColor(value.substr(1));
    }
    for (const NamedColor& named : kNamedColors) {
        // The comparison is exact, so "Red" or " red" is no colour.
        if (named.name == value) {
            return named.color;
        }
    }
    return std::nullopt;
}

std::vector<RichChar> ParseRichText(std::u16string_view text) {
    std::vector<RichChar> out;
    out.reserve(text.size());
    std::vector<Color> open;
    const auto current = [&open]() -> std::optional<Color> {
        return open.empty() ? std::nullopt : std::optional<Color>(open.back());
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::u16string_view rest = text.substr(i);
        // With nothing open, the closing tag falls through and comes out as text, character by
        // character.
        if (rest.starts_with(kClose) && !open.empty()) {
            open.pop_back();
            i += kClose.size();
            continue;
        }
        if (rest.starts_with(kOpenPrefix)) {
            const std::size_t end = rest.find(u'>');
            if (end != std::u16string_view::npos) {
                const auto value = rest.substr(kOpenPrefix.size(), end - kOpenPrefix.size());
                if (const std::optional<Color> color = ParseColorName(value)) {
                    open.push_back(*color);
                    // end counts from the start of the tag: in "<color=red>" it is 10, so i moves
                    // on by 11.
                    i += end + 1;
                    continue;
                }
            }
        }
        // This call has to move i past what it read, as nothing else does for plain text. The test
        // below therefore looks at the unit after the "\r".
        char32_t c = NextCodePoint(text, i);
        if (c == U'\r') {
            if (i < text.size() && text[i] == u'\n') {
                ++i;
            }
            c = U'\n';
        }
        out.push_back({c, current()});
    }
    return out;
}

}  // namespace engine

/*
 * Turns code points into cached metrics and pictures through SDL_ttf. Measuring fills an entry
 * with the advance, an ink flag and a left offset; the first draw renders that entry, crops it to
 * its ink and composites a second picture with the shadow underneath. Both steps share one map
 * keyed by code point, so GlyphFor goes through EntryFor first and adds the crop offsets to what
 * measuring stored. Failures stay in the map too and are not tried again.
 */
#include "platform/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace engine {

namespace {

std::string CodePointName(char32_t codePoint) {
    char name[16];
    // Pads to at least four hex digits: 0x41 becomes U+0041, while 0x1F600 keeps its five.
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

}  // namespace

std::unique_ptr<Font> Font::Open(const FontFile& file, int pixelSize, Log& log,
                                 std::string& error) {
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.faceIndex);
    if (font == nullptr) {
        error = TTF_GetError();
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<Font>(new Font(font, pixelSize, log));
}

Font::Font(TTF_Font* ttfFont, int size, Log& textLog)
    : font(ttfFont),
      pixelSize(size),
      log(textLog),
      lineHeight(static_cast<float>(TTF_FontLineSkip(ttfFont))) {}

Font::~Font() {
    entries.clear();
    TTF_CloseFont(font);
}

float Font::LineHeight() {
    return lineHeight;
}

float Font::Advance(char32_t codePoint) {
    return EntryFor(codePoint).advance;
}

Font::Entry& Font::EntryFor(char32_t codePoint) {
    const auto found = entries.find(codePoint);
    if (found != entries.end()) {
        return found->second;
    }
    Entry entry;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    // On failure the entry keeps its defaults, no advance and no ink, and is stored all the same:
    // the character takes no room and GlyphFor returns null for it.
    if (TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        entry.advance = static_cast<float>(advance);
        entry.hasInk = maxX > minX && maxY > minY;
        // SDL_ttf moves a glyph that reaches left of the pen into its picture.
        entry.glyph.offsetX = static_cast<float>(std::min(minX, 0));
    }
    // References into an unordered_map survive later insertions, so entries and the glyph pointers
    // handed out by GlyphFor stay valid while the map grows.
    return entries.emplace(codePoint, std::move(entry)).first->second;
}

namespace {

// The glyph over its shadow, composited with straight alpha.
std::shared_ptr<Texture> Shadowed(const Texture& glyph, int offset) {
    const SDL_Surface* source = glyph.Pixels();
    // The extra room is on the right and bottom, where the shadow falls. The glyph stays in the
    // top-left corner, so this picture is drawn at the same position as the plain one.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, source->w + offset, source->h + offset, 32,
                                                      SDL_PIXELFORMAT_RGBA32);
    if (out == nullptr) {
        return nullptr;
    }
    // Relies on four bytes a pixel with alpha last, in the source as in the output. Rows are
    // stepped by pitch because they may be padded.
    auto at = [](const SDL_Surface* surface, int x, int y) {
        const auto* bytes = static_cast<const Uint8*>(surface->pixels);
        return bytes + y * surface->pitch + x * 4;
    };
    for (int y = 0; y < out->h; ++y) {
        for (int x = 0; x < out->w; ++x) {
            const bool inGlyph = x < source->w && y < source->h;
            const bool inShadow = x >= offset && y >= offset;
            const Uint8* g = inGlyph ? at(source, x, y) : nullptr;
            const float glyphAlpha = g != nullptr ? static_cast<float>(g[3]) / 255.0f : 0.0f;
            const float shadowAlpha =
                inShadow ? static_cast<float>(at(source, x - offset, y - offset)[3]) / 255.0f *
                               kShadowAlpha
                         : 0.0f;
            // The shadow shows only through what the glyph leaves uncovered: a glyph alpha of 0.5
            // over a shadow of 0.6 gives 0.5 + 0.6 * 0.5 = 0.8.
            const float alpha = glyphAlpha + shadowAlpha * (1.0f - glyphAlpha);
            auto* p = const_cast<Uint8*>(at(out, x, y));
            for (int c = 0; c < 3; ++c) {
                const float glyphChannel = g != nullptr ? static_cast<float>(g[c]) : 0.0f;
                // Black adds nothing to the colour, so only the glyph's share counts, divided by
                // the total alpha to keep it straight. A white glyph with the alphas above gives
                // 255 * 0.5 / 0.8, stored as 159. The test avoids dividing by zero where both are
                // clear.
                p[c] =
                    alpha > 0.0f ? static_cast<Uint8>(glyphChannel * glyphAlpha / alpha + 0.5f) : 0;
            }
            p[3] = static_cast<Uint8>(alpha * 255.0f + 0.5f);
        }
    }
    return Texture::FromSurface(out);
}

// The part of a rendered glyph that has ink, so that drawing it touches no
// empty pixels; null (and `x`, `y` unchanged) when it has none or on failure.
SDL_Surface* CropToInk(SDL_Surface* surface, int& x, int& y) {
    // The box starts inside out, so the first inked pixel sets all four edges, and a right still
    // at -1 after the scan means there was no ink.
    int left = surface->w;
    int top = surface->h;
    int right = -1;
    int bottom = -1;
    const auto* bytes = static_cast<const Uint8*>(surface->pixels);
    for (int row = 0; row < surface->h; ++row) {
        const auto* pixels = reinterpret_cast<const Uint32*>(bytes + row * surface->pitch);
        for (int column = 0; column < surface->w; ++column) {
            if ((pixels[column] & surface->format->Amask) != 0) {
                left = std::min(left, column);
                right = std::max(right, column);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
        }
    }
    if (right < 0) {
        return nullptr;
    }
    SDL_Surface* cropped = SDL_CreateRGBSurfaceWithFormat(0, right - left + 1, bottom - top + 1, 32,
                                                          surface->format->format);
    if (cropped == nullptr) {
        return nullptr;
    }
    const SDL_Rect ink{left, top, right - left + 1, bottom - top + 1};
    // With blending off the blit copies colour and alpha as they are. Blending onto the empty
    // surface would darken the soft edges by their own alpha.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface, &ink, cropped, nullptr);
    x = left;
    y = top;
    return cropped;
}

}  // namespace

int Font::ShadowOffset() const {
    // A sixteenth of the size, rounded, but at least one pixel: 24 gives 1.5 and so 2, while 6
    // gives 0.375, which would round to no shadow.
    return std::max(1, static_cast<int>(std::lround(pixelSize / 16.0)));
}

const Glyph* Font::GlyphFor(char32_t codePoint) {
    Entry& entry = EntryFor(codePoint);
    if (!entry.hasInk) {
        return nullptr;
    }
    if (!entry.rendered) {
        // Set before the attempt, so a glyph that fails is logged once and not rendered again at
        // each draw.
        entry.rendered = true;
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codePoint, {255, 255, 255, 255});
        auto whole = Texture::FromSurface(rendered);
        int inkX = 0;
        int inkY = 0;
        SDL_Surface* ink = whole != nullptr ? CropToInk(whole->Pixels(), inkX, inkY) : nullptr;
        // When cropping returns null the whole picture is used; inkX and inkY are then still 0, so
        // the offsets fit it too.
        entry.glyph.picture = ink != nullptr ? Texture::FromSurface(ink) : whole;
        // Adds to the offset from EntryFor: a stored 0 with ink starting in column 3 gives 3.
        entry.glyph.offsetX += static_cast<float>(inkX);
        entry.glyph.offsetY = static_cast<float>(inkY);
        if (entry.glyph.picture != nullptr) {
            // Made from the cropped picture so that both share one offset. It may be null, and
            // DrawText then falls back to the plain picture.
            entry.glyph.shadowed = Shadowed(*entry.glyph.picture, ShadowOffset());
        }
        if (entry.glyph.picture == nullptr) {
            log.Error("文字を描けません: " + CodePointName(codePoint) + " (" +
                      std::to_string(pixelSize) + "px): " + TTF_GetError());
        }
    }
    return entry.glyph.picture != nullptr ? &entry.glyph : nullptr;
}

}  // namespace engine

#include "platform/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace engine {

namespace {

std::string CodePointName(char32_t codePoint) {
    char name[16];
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
    if (TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        entry.advance = static_cast<float>(advance);
        entry.hasInk = maxX > minX && maxY > minY;
        // SDL_ttf moves a glyph that reaches left of the pen into its picture.
        entry.glyph.offsetX = static_cast<float>(std::min(minX, 0));
    }
    return entries.emplace(codePoint, std::move(entry)).first->second;
}

const Glyph* Font::GlyphFor(char32_t codePoint) {
    Entry& entry = EntryFor(codePoint);
    if (!entry.hasInk) {
        return nullptr;
    }
    if (!entry.rendered) {
        entry.rendered = true;
        SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codePoint, {255, 255, 255, 255});
        entry.glyph.picture = Texture::FromSurface(surface);
        if (entry.glyph.picture == nullptr) {
            log.Error("文字を描けません: " + CodePointName(codePoint) + " (" +
                      std::to_string(pixelSize) + "px): " + TTF_GetError());
        }
    }
    return entry.glyph.picture != nullptr ? &entry.glyph : nullptr;
}

}  // namespace engine

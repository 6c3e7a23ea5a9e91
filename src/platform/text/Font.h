#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/text/FontLocator.h"
#include "platform/text/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Log;
class Texture;

// A glyph drawn once in white, to be coloured when it is drawn. Its picture
// is cut to the ink and starts at the pen position plus `offsetX`, `offsetY`
// below the top of the line.
struct Glyph {
    std::shared_ptr<Texture> picture;
    // The glyph drawn over its own shadow (black at the shadow's strength,
    // moved down and right by the font's shadow offset), for shadowed text:
    // one picture to draw instead of two, which halves the work of a typing
    // step on the software renderer. Tinting it colours the glyph and leaves
    // the black shadow black.
    std::shared_ptr<Texture> shadowed;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

// How dark a text shadow is: the alpha of its pixels against the glyph's.
inline constexpr float kShadowAlpha = 0.6f;

// One font file opened at one pixel size, with the metrics and pictures of
// the glyphs asked for so far. Measuring never renders; a glyph is rendered
// the first time it is drawn and kept for the life of the font, so retyping a
// text costs only its layout.
class Font final : public TextMeasure {
public:
    // Null when SDL_ttf cannot open the file, with `error` saying why.
    // SDL_ttf must be initialised for as long as the font lives.
    static std::unique_ptr<Font> Open(const FontFile& file, int pixelSize, Log& log,
                                      std::string& error);
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int PixelSize() const { return pixelSize; }
    // How far a text shadow falls below and right of its glyph, in pixels.
    int ShadowOffset() const;
    float Advance(char32_t codePoint) override;
    float LineHeight() override;

    // The picture of a glyph; null for one with no ink (a space) or one that
    // cannot be rendered (logged once).
    const Glyph* GlyphFor(char32_t codePoint);

private:
    struct Entry {
        float advance = 0.0f;
        bool hasInk = false;
        bool rendered = false;
        Glyph glyph;
    };

    Font(TTF_Font* font, int pixelSize, Log& log);
    Entry& EntryFor(char32_t codePoint);

    TTF_Font* font;
    int pixelSize;
    Log& log;
    float lineHeight;
    std::unordered_map<char32_t, Entry> entries;
};

}  // namespace engine

/*
 * Finds one font file and keeps it open at each pixel size asked for, in a map from size to font.
 * Creation locates the file, starts SDL_ttf and opens a probe size, so a system that reaches the
 * caller has opened its file at least once. Later lookups fill the map on demand, and preparing
 * glyphs goes through the same lookup.
 */
#include "platform/text/TextSystem.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/text/Utf.h"

namespace engine {

namespace {

constexpr int kProbePixelSize = 32;

}  // namespace

std::unique_ptr<TextSystem> TextSystem::Create(Log& log, std::string& error,
                                               const FontRequest& request) {
    std::string why;
    std::optional<FontFile> file = LocateFont(request, why);
    if (!file) {
        error = "no Japanese font found (" + why + "): install the Debian package " + kFontPackage;
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return nullptr;
    }
    // From here the object answers for the started SDL_ttf: an early return destroys it, and its
    // destructor calls TTF_Quit.
    std::unique_ptr<TextSystem> system(new TextSystem(log, std::move(*file)));
    std::string openError;
    std::unique_ptr<Font> probe = Font::Open(system->file, kProbePixelSize, log, openError);
    if (probe == nullptr) {
        error = "cannot open the Japanese font " + system->file.path + " (" + openError +
                "): reinstall the Debian package " + kFontPackage;
        return nullptr;
    }
    system->fonts.emplace(kProbePixelSize, std::move(probe));
    log.Info("フォント: " + system->file.family + " (" + system->file.path + ", " +
             std::to_string(system->file.faceIndex) + ")");
    return system;
}

TextSystem::TextSystem(Log& textLog, FontFile fontFile) : log(textLog), file(std::move(fontFile)) {}

TextSystem::~TextSystem() {
    // SDL_ttf wants its fonts closed before TTF_Quit; left to member destruction, the map would be
    // emptied only after this body.
    fonts.clear();
    TTF_Quit();
}

Font* TextSystem::FontAt(int pixelSize) {
    // Sizes past a limit share that limit's entry: 600 becomes 512, 0 becomes 1.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const auto found = fonts.find(pixelSize);
    if (found != fonts.end()) {
        return found->second.get();
    }
    std::string error;
    std::unique_ptr<Font> font = Font::Open(file, pixelSize, log, error);
    if (font == nullptr) {
        log.Error("フォントを開けません: " + file.path + " (" + std::to_string(pixelSize) +
                  "px): " + error);
    }
    // A failure is stored as null, so the next request for this size finds the entry and neither
    // reopens the file nor logs again.
    return fonts.emplace(pixelSize, std::move(font)).first->second.get();
}

void TextSystem::PrepareGlyphs(int pixelSize, std::string_view text) {
    Font* font = FontAt(pixelSize);
    if (font == nullptr) {
        return;
    }
    for (std::size_t index = 0; index < text.size();) {
        font->GlyphFor(NextCodePoint(text, index));
    }
}

}  // namespace engine

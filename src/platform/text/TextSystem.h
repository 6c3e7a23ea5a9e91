#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/text/Font.h"
#include "platform/text/FontLocator.h"

namespace engine {

class Log;

// The text service: the Japanese font, opened once per pixel size and shared
// by every label that uses that size. Holds SDL_ttf initialised for its
// lifetime. Labels find it through the widget tree (`Widget::SetTextSystem`
// on the root), so it must outlive every tree it is set on.
class TextSystem {
public:
    // The Debian package the game's font comes from.
    static constexpr const char* kFontPackage = "fonts-ipafont-gothic";
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 512;

    // Null when no usable Japanese font is installed or SDL_ttf cannot start;
    // `error` then says so in one line fit for the player, naming the
    // package to install.
    static std::unique_ptr<TextSystem> Create(Log& log, std::string& error,
                                              const FontRequest& request = {});
    ~TextSystem();
    TextSystem(const TextSystem&) = delete;
    TextSystem& operator=(const TextSystem&) = delete;

    // The font at that size (clamped to the limits above), opened on first
    // use; null, with one log line per size, if the file cannot be opened.
    Font* FontAt(int pixelSize);

    // Renders the glyphs of `text` at that size now, so that the first frame
    // showing it only draws them. The game's start does this for its first
    // scene's words on the thread that opens the fonts, before anything else
    // uses them.
    void PrepareGlyphs(int pixelSize, std::string_view text);

    const FontFile& File() const { return file; }

private:
    TextSystem(Log& log, FontFile file);

    Log& log;
    FontFile file;
    std::unordered_map<int, std::unique_ptr<Font>> fonts;  // null: failed to open
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>

namespace engine {

// Which font to ask fontconfig for: a family by name, so every machine with
// the game's font package draws the same glyphs, and a language to fall back
// on when that family is not installed.
struct FontRequest {
    std::string family = "IPAGothic";
    std::string language = "ja";
};

struct FontFile {
    std::string path;
    int faceIndex = 0;  // the face inside a collection (.ttc)
    std::string family;
};

// The font file fontconfig picks: the family asked for if installed, else the
// best scalable font covering the language. None when neither exists (and
// fontconfig's habit of answering with any font at all is not taken for a
// match), with `why` saying what was looked for.
std::optional<FontFile> LocateFont(const FontRequest& request, std::string& why);

}  // namespace engine

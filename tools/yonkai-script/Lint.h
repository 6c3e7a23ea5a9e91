#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class TextSystem;
}

namespace yonkai::lint {

// One finding, as a compiler reports it: FILE:LINE:COL: error|warning: message.
struct Diagnostic {
    std::string file;
    int line = 0;
    int column = 0;
    bool error = true;
    std::string message;

    std::string Text() const;
};

// Lints the story scripts and the map table found at `paths` (files, or
// folders searched for them) against the game's data under `assets`: what
// the game would silently make of a mistake (a label that matches nothing,
// a number cell that is no number), targets outside their section, sections
// and map rows that do not exist, pictures and sounds that are not there,
// markup cut short, and, when `text` is given, texts that do not fit the text
// box or a choice button at the game's font size.
std::vector<Diagnostic> Lint(const std::vector<std::filesystem::path>& paths,
                             const std::filesystem::path& assets, engine::TextSystem* text);

}  // namespace yonkai::lint

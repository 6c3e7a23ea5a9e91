#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Log;

// Finds the game's data by resource name: a path under the assets folder
// without its extension ("CSVdata/Chapter0 - Section2" is
// assets/CSVdata/Chapter0 - Section2.csv). An absent resource gives nothing
// and no log line, since the game asks for optional pictures and sounds all
// the time. A name that could lead outside the assets folder (an absolute
// path, a "." or ".." part, a backslash, which another system takes for a
// separator, or a NUL, at which the system would cut the name short) is
// refused with one error line.
class Resources {
public:
    Resources(std::filesystem::path assetsRoot, Log& log);

    const std::filesystem::path& Root() const { return root; }

    // The file of a resource, trying each extension in turn.
    std::optional<std::filesystem::path> Find(
        std::string_view name, std::initializer_list<std::string_view> extensions) const;

    // The whole text of a text resource (.csv or .txt), as stored (UTF-8).
    std::optional<std::string> Text(std::string_view name) const;

    // Whether a name stays inside the assets folder.
    static bool IsSafeName(std::string_view name);

    // The assets folder: `requested` when given, else the first of the folder
    // beside the executable and the source tree's that exists. Gives nothing
    // when none does; `lookedAt` then lists the places tried.
    static std::optional<std::filesystem::path> Locate(
        const std::optional<std::filesystem::path>& requested,
        const std::filesystem::path& executableDir, std::string& lookedAt);

private:
    std::filesystem::path root;
    Log& log;
};

}  // namespace engine

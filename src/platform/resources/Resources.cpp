/*
 * Turns resource names into files under one root folder and reads text resources whole. Text goes
 * through Find, which tests the name with IsSafeName before touching the file system, so a refused
 * name and an absent file look alike to the caller and differ only in the log. Locate needs no
 * instance: it picks a folder that can serve as the root. Nothing is cached, so each lookup asks
 * the disk again.
 */
#include "platform/resources/Resources.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

Resources::Resources(std::filesystem::path assetsRoot, Log& resourceLog)
    : root(std::move(assetsRoot)), log(resourceLog) {}

bool Resources::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    // Compares whole parts between slashes: "a/../b" gives "a", then "..", and is refused, while
    // "a..b" passes. Empty parts pass too, as in "a//b".
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t slash = name.find('/', start);
        const std::string_view part = name.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == ".." || part == ".") {
            return false;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Find(
    std::string_view name, std::initializer_list<std::string_view> extensions) const {
    if (!IsSafeName(name)) {
        log.Error("アセットの外を指すリソース名を拒否しました: \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    for (const std::string_view extension : extensions) {
        std::filesystem::path candidate = root / std::filesystem::path(std::string(name));
        // Appends to the name as it stands; replace_extension would cut "a.b" at its dot.
        candidate += extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Text(std::string_view name) const {
    const auto path = Find(name, {".csv", ".txt"});
    if (!path) {
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        log.Error("リソースを読めません: " + path->string());
        return std::nullopt;
    }
    std::ostringstream content;
    // An empty file sets failbit on `content`, yet str() still gives "", so the caller can tell it
    // from an absent one.
    content << in.rdbuf();
    return content.str();
}

std::optional<std::filesystem::path> Resources::Locate(
    const std::optional<std::filesystem::path>& requested,
    const std::filesystem::path& executableDir, std::string& lookedAt) {
    std::vector<std::filesystem::path> candidates;
    // A requested folder is the sole candidate: if it is missing, the search fails rather than
    // falling back.
    if (requested) {
        candidates.push_back(*requested);
    } else {
        candidates.push_back(executableDir / "assets");
#ifdef YONKAI_SOURCE_ASSETS
        candidates.emplace_back(YONKAI_SOURCE_ASSETS);
#endif
    }
    lookedAt.clear();
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) {
            return std::filesystem::absolute(candidate, error);
        }
        if (!lookedAt.empty()) {
            lookedAt += ", ";
        }
        lookedAt += candidate.string();
    }
    return std::nullopt;
}

}  // namespace engine

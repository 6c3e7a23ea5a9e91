#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes. Throws std::runtime_error when no folder
// can be made.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
};

}  // namespace engine

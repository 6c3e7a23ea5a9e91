#pragma once

#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace tools_testing {

// The game's data for a story of one section: the shipped map tables and the
// given script as chapter 0, section 0, in a folder that goes with the object.
class OneSectionGame {
public:
    explicit OneSectionGame(const std::string& script);

    std::filesystem::path Assets() const { return folder.Path() / "assets"; }

private:
    testing_support::TempDir folder;
};

}  // namespace tools_testing

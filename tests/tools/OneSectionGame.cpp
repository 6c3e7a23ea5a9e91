/*
 * Lays out the assets folder on disk in the constructor, so it is complete once the object exists.
 */
#include "tools/OneSectionGame.h"

#include <fstream>

namespace tools_testing {

OneSectionGame::OneSectionGame(const std::string& script) {
    const auto csv = Assets() / "CSVdata";
    std::filesystem::create_directories(csv);
    for (const char* table : {"Map.csv", "MapLayout.csv"}) {
        std::filesystem::copy_file(std::filesystem::path(YONKAI_GAME_ASSETS) / "CSVdata" / table,
                                   csv / table);
    }
    // Binary mode keeps the script's bytes as given, line ends included.
    std::ofstream(csv / "Chapter0 - Section0.csv", std::ios::binary) << script;
}

}  // namespace tools_testing

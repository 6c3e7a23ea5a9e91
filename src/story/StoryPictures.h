#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace yonkai {

// The full-screen pictures of the story: the five stills and the three
// dead-end pictures, by resource name under their folders. The story shows
// them, and the extras on the title show the ones seen in play.
inline constexpr std::string_view kStillFolder = "Images/Still/";
inline constexpr std::array<std::string_view, 5> kStillNames = {"Still01", "Still02", "Still03",
                                                                "Still04", "Still05"};
inline constexpr std::string_view kDeadEndFolder = "Images/DeadEnd/";
inline constexpr std::array<std::string_view, 3> kDeadEndNames = {"DeadEnd03", "DeadEnd04",
                                                                  "DeadEnd05"};

// The resource names of `names` under `folder`, in the same order.
template <std::size_t N>
std::vector<std::string> PicturePaths(std::string_view folder,
                                      const std::array<std::string_view, N>& names) {
    std::vector<std::string> paths;
    for (std::string_view name : names) {
        paths.push_back(std::string(folder) + std::string(name));
    }
    return paths;
}

}  // namespace yonkai

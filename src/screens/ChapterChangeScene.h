#pragma once

namespace engine {
class Scene;
}

namespace yonkai {

// The chapter card: the chapter's label and subtitle on the card's art,
// the notice for a chapter still to come, and the black of its fades.
void BuildChapterChangeScene(engine::Scene& scene);

inline constexpr const char* kChapterCardArt = "Images/Screens/ChapterCard";

}  // namespace yonkai

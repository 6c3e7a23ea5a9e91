/*
 * Holds the three arrays that a default story record points to, each built on first use and then
 * handed out as another reference to the same object, so default records allocate no arrays.
 */
#include "story/StoryData.h"

namespace yonkai {

// Default records share these; being const, nothing can tell them apart from
// arrays of their own.
std::shared_ptr<const PerPosition<Define::Chara>> StoryData::NoPortraits() {
    // The initializer has one entry per position; a position added to Define::Pos would leave its
    // entry zero-initialized unless it is listed here too.
    static const auto none = std::make_shared<const PerPosition<Define::Chara>>(
        PerPosition<Define::Chara>{Define::Chara::None, Define::Chara::None, Define::Chara::None});
    return none;
}

std::shared_ptr<const PerPosition<Define::Pose>> StoryData::DefaultPoses() {
    static const auto defaults =
        std::make_shared<const PerPosition<Define::Pose>>(PerPosition<Define::Pose>{
            Define::Pose::Default, Define::Pose::Default, Define::Pose::Default});
    return defaults;
}

std::shared_ptr<const PerPosition<Define::Face>> StoryData::NormalFaces() {
    static const auto normal =
        std::make_shared<const PerPosition<Define::Face>>(PerPosition<Define::Face>{
            Define::Face::Normal, Define::Face::Normal, Define::Face::Normal});
    return normal;
}

}  // namespace yonkai

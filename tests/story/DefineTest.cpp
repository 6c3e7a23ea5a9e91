/*
 * Pins the texts and enumerations that stored data and resources depend on: the preference keys in
 * Define, the number of members in each listed enumeration, and the names NameOf gives for them. A
 * change to any of these fails here before it can part the code from existing saves or resource
 * files.
 */
#include "story/Define.h"

#include <gtest/gtest.h>

#include "map/Room.h"
#include "story/StoryEnums.h"
#include "system/BgmTrack.h"
#include "system/SoundEffect.h"

namespace {

using yonkai::Define;
using yonkai::MemberCount;
using yonkai::NameOf;

TEST(Define, KeyTextsAreTheStoredOnes) {
    // Some of these are stems to which a number is added, as in SAVE_DATA3 or FLAG1. Changing a
    // text would leave values saved under the old key unread.
    const std::pair<std::string_view, std::string_view> keys[] = {
        {Define::autoSpeed, "AUTO_SPEED"},
        {Define::textSpeed, "TEXT_SPEED"},
        {Define::bgmVolume, "BGM_VOLUME"},
        {Define::seVolume, "SE_VOLUME"},
        {Define::textBoxAlpha, "TEXT_BOX_ALPHA"},
        {Define::textSize, "TEXT_SIZE"},
        {Define::highContrast, "HIGH_CONTRAST"},
        {Define::usingSaveNum, "USING_SAVE_NUM"},
        {Define::saveData, "SAVE_DATA"},
        {Define::chapterData, "CHAPTER_DATA"},
        {Define::sectionData, "SECTION_DATA"},
        {Define::talkData, "TALK_DATA"},
        {Define::flag, "FLAG"},
        {Define::NowCheckingPlace, "NOW_CHECKING_PLACE"},
        {Define::Unexplored, "MAP"},
        {Define::NowMap, "NOW_MAP"},
    };
    for (const auto& [key, text] : keys) {
        EXPECT_EQ(key, text);
    }
}

TEST(Define, EveryEnumerationCountsItsMembers) {
    // Adding or removing a member means changing its count here as well.
    const std::pair<int, int> counts[] = {
        {MemberCount<Define::CSVdata>(), 31},     {MemberCount<Define::Pos>(), 3},
        {MemberCount<Define::Chara>(), 17},       {MemberCount<Define::Pose>(), 4},
        {MemberCount<Define::Face>(), 8},         {MemberCount<Define::Action>(), 34},
        {MemberCount<Define::Effect>(), 4},       {MemberCount<Define::Place>(), 28},
        {MemberCount<yonkai::Room>(), 55},        {MemberCount<yonkai::BgmTrack>(), 16},
        {MemberCount<yonkai::SoundEffect>(), 31}, {MemberCount<yonkai::StoryState>(), 5},
        {MemberCount<yonkai::BlackWhite>(), 2},   {MemberCount<yonkai::ChoiceType>(), 3},
    };
    for (const auto& [count, expected] : counts) {
        EXPECT_EQ(count, expected);
    }
}

TEST(Define, MemberNamesAreSpelledAsResourcesAndKeysUseThem) {
    // Names are compared letter by letter, so INfirmary_N and Libraly have to keep exactly this
    // spelling. The casts from 5 and 37 pin the members' numeric values along with their names.
    EXPECT_EQ(NameOf(static_cast<Define::Place>(5)), "INfirmary_N");
    EXPECT_EQ(NameOf(Define::Place::White), "White");
    EXPECT_EQ(NameOf(static_cast<yonkai::Room>(37)), "Libraly");
    EXPECT_EQ(NameOf(yonkai::Room::Stairs_R4), "Stairs_R4");
    EXPECT_EQ(NameOf(Define::Chara::Ombrine_Shadow), "Ombrine_Shadow");
    EXPECT_EQ(NameOf(Define::Action::TimeChoice2), "TimeChoice2");
    EXPECT_EQ(NameOf(Define::CSVdata::ChoiceJumpNumD), "ChoiceJumpNumD");
    EXPECT_EQ(NameOf(yonkai::BgmTrack::NoBGM), "NoBGM");
    EXPECT_EQ(NameOf(yonkai::SoundEffect::GatyaGatya), "GatyaGatya");
    EXPECT_EQ(NameOf(yonkai::StoryState::MovePlace), "MovePlace");
}

TEST(Define, ANumberThatIsNoMemberHasNoName) {
    // Place has 28 members numbered from 0, so 28 is the first number past the end, as 31 is for
    // SoundEffect; -1 tests the lower side. Callers get an empty name for such numbers.
    EXPECT_EQ(NameOf(static_cast<Define::Place>(28)), "");
    EXPECT_EQ(NameOf(static_cast<Define::Place>(-1)), "");
    EXPECT_EQ(NameOf(static_cast<yonkai::SoundEffect>(31)), "");
}

}  // namespace

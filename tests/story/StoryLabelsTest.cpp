/*
 * Checks the tables that turn script cells into enum members, and the two functions that say which
 * columns an action reads. Matching is exact: another case, a trailing space or a full-width
 * character makes a cell unknown, and an unknown or empty cell gives the table's default member.
 * ExpectLabels runs one lookup function over a list of cells and expected members, and the cases
 * mix real labels with near misses so that looser matching would fail.
 */
#include "story/StoryLabels.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/text/Utf.h"

namespace {

using yonkai::Define;
using yonkai::NameOf;

template <typename E>
struct LabelCase {
    std::u16string_view cell;
    E expected;
};

// Lookup function and cases share the type E, so a table cannot be paired with the wrong enum. N
// comes from the array, so cases can be added without a count. Names are compared instead of
// values so that a failure prints the members, and the cell is turned into UTF-8 to be readable
// there.
template <typename E, std::size_t N>
void ExpectLabels(E (*fromLabel)(std::u16string_view), const LabelCase<E> (&cases)[N]) {
    for (const LabelCase<E>& c : cases) {
        EXPECT_EQ(NameOf(fromLabel(c.cell)), NameOf(c.expected))
            << "cell \"" << engine::ToUtf8(c.cell) << "\"";
    }
}

using Chara = Define::Chara;

TEST(StoryLabels, SpeakersMatchExactlyAndDefaultToNone) {
    // The question mark in Maelo？ is the full-width one; the same name with an ASCII mark gives
    // None. Ombrine影 is no speaker, although the portrait table knows it.
    const LabelCase<Chara> cases[] = {
        {u"Tirel", Chara::Tirel},         {u"Maelo？", Chara::Maelo_X},
        {u"Dorvik？", Chara::Dorvik_X},   {u"システム", Chara::System},
        {u"女子生徒C", Chara::Student_C}, {u"？？？", Chara::Unknown},
        {u"Maelo?", Chara::None},         {u"tirel", Chara::None},
        {u"Tirel ", Chara::None},         {u"女子生徒Ａ", Chara::None},
        {u"Ombrine影", Chara::None},      {u"", Chara::None},
    };
    ExpectLabels(yonkai::SpeakerFromLabel, cases);
}

TEST(StoryLabels, PortraitsAreTheirOwnTable) {
    // Maelo？, システム and ？？？ are valid speakers but have no portrait. Using one table for both
    // columns would break these cases or the ones above.
    const LabelCase<Chara> cases[] = {
        {u"Ombrine影", Chara::Ombrine_Shadow},
        {u"Halvek", Chara::Halvek},
        {u"Bastel", Chara::Bastel},
        {u"Maelo？", Chara::None},
        {u"システム", Chara::None},
        {u"？？？", Chara::None},
        {u"", Chara::None},
    };
    ExpectLabels(yonkai::PortraitFromLabel, cases);
}

TEST(StoryLabels, PosesFacesAndEffectsMatchExactly) {
    using Pose = Define::Pose;
    const LabelCase<Pose> poses[] = {
        {u"Unique_Reverse", Pose::Unique_Reverse},
        {u"Unique", Pose::Unique},
        {u"Default_Reverse", Pose::Default_Reverse},
        {u"Unique ", Pose::Default},
        {u"unique", Pose::Default},
        {u"", Pose::Default},
    };
    ExpectLabels(yonkai::PoseFromLabel, poses);

    using Face = Define::Face;
    // Normal is both the meaning of 正 and the default, so that case alone would also pass if the
    // label were missing from the table.
    const LabelCase<Face> faces[] = {
        {u"正", Face::Normal},  {u"喜", Face::Happy},   {u"怒", Face::Angry}, {u"哀", Face::Sad},
        {u"楽", Face::Fun},     {u"困", Face::Problem}, {u"恐", Face::Fear},  {u"狂", Face::Crazy},
        {u"怒 ", Face::Normal}, {u"", Face::Normal},
    };
    ExpectLabels(yonkai::FaceFromLabel, faces);

    using Effect = Define::Effect;
    // The letter must be an upper-case ASCII one. The small b and the full-width Ｂ both fall back
    // to A, as does E, which is not in the table.
    const LabelCase<Effect> effects[] = {
        {u"B", Effect::B}, {u"C", Effect::C}, {u"D", Effect::D},  {u"A", Effect::A},
        {u"b", Effect::A}, {u"E", Effect::A}, {u"Ｂ", Effect::A}, {u"", Effect::A},
    };
    ExpectLabels(yonkai::EffectFromLabel, effects);
}

TEST(StoryLabels, ActionsMatchExactlyAndDefaultToNone) {
    using Action = Define::Action;
    // The near misses differ by a single character: a full-width 2, a small l and a trailing
    // space.
    const LabelCase<Action> cases[] = {
        {u"選択肢2", Action::Choice2},
        {u"時間制選択肢2", Action::TimeChoice2},
        {u"全選択4", Action::AllChoice4},
        {u"キャラフェードアウトL", Action::CharacterFadeOut_L},
        {u"直近に選んだ場所に移動", Action::MoveCheckingPlace},
        {u"ワールドマップ再選択", Action::ReSelectWorldMap},
        {u"選択肢２", Action::None},
        {u"キャラフェードアウトl", Action::None},
        {u"フェード ", Action::None},
        {u"", Action::None},
    };
    ExpectLabels(yonkai::ActionFromLabel, cases);
}

TEST(StoryLabels, OnlyTheMarkedActionsReadJumpNumAndOnlyChoicesReadChoices) {
    using Action = Define::Action;
    // The see-all choice is listed because its JumpNum holds the exit. The plain choices are
    // absent, as they read only the jump columns of their options.
    const std::set<Action> readsJumpNum = {
        Action::Jump,        Action::ChangeSection, Action::ChangeScene,      Action::ChangeChapter,
        Action::FlagCheck,   Action::Unexplored,    Action::ReSelectWorldMap, Action::AllChoice4,
        Action::TimeChoice2,
    };
    // Walks over the whole enum by casting 0 up to the member count, which needs members numbered
    // without gaps. A new action is therefore checked too, and is expected to read neither kind of
    // column until it is added to the set or to the counts below.
    for (int value = 0; value < yonkai::MemberCount<Action>(); ++value) {
        const auto action = static_cast<Action>(value);
        EXPECT_EQ(yonkai::ReadsJumpNum(action), readsJumpNum.count(action) == 1) << NameOf(action);
        const int choices = action == Action::Choice2 || action == Action::TimeChoice2  ? 2
                            : action == Action::Choice3                                 ? 3
                            : action == Action::Choice4 || action == Action::AllChoice4 ? 4
                                                                                        : 0;
        EXPECT_EQ(yonkai::ChoicesRead(action), choices) << NameOf(action);
    }
}

TEST(StoryLabels, SoundsMusicAndPlacesMatchExactly) {
    using yonkai::SoundEffect;
    // Select is not a script label, and neither is Title in the music table below, so both give
    // None.
    const LabelCase<SoundEffect> sounds[] = {
        {u"足音", SoundEffect::Walk},   {u"布団を思い切りめくる音", SoundEffect::WakeUp},
        {u"光", SoundEffect::Shine},    {u"足音 ", SoundEffect::None},
        {u"Select", SoundEffect::None}, {u"", SoundEffect::None},
    };
    ExpectLabels(yonkai::SoundEffectFromLabel, sounds);

    using yonkai::BgmTrack;
    // 再生停止 has a member of its own, NoBGM. It must stay distinct from None, which stands for an
    // empty or unknown cell.
    const LabelCase<BgmTrack> music[] = {
        {u"Tirelのテーマ", BgmTrack::TirelTheme},
        {u"振り返ってはならない", BgmTrack::NeverLookBack},
        {u"再生停止", BgmTrack::NoBGM},
        {u"Title", BgmTrack::None},
        {u"tirelのテーマ", BgmTrack::None},
        {u"", BgmTrack::None},
    };
    ExpectLabels(yonkai::BgmFromLabel, music);

    using Place = Define::Place;
    // The default is a real place, so a misspelt cell reads as Room_A and not as nothing. Of the
    // two 昼 near misses, one has a full-width digit and the other a full-width hyphen.
    const LabelCase<Place> places[] = {
        {u"保健室-夜", Place::INfirmary_N},
        {u"階段-昼1", Place::Stairs_A1},
        {u"階段-夜4", Place::Stairs_N4},
        {u"図書室-夜", Place::Library_N},
        {u"黒", Place::Black},
        {u"白", Place::White},
        {u"階段-昼１", Place::Room_A},
        {u"階段－昼1", Place::Room_A},
        {u"教室-夜 ", Place::Room_A},
        {u"", Place::Room_A},
    };
    ExpectLabels(yonkai::PlaceFromLabel, places);
}

}  // namespace

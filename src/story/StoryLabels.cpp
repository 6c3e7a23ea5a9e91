/*
 * Turns the cells of a script line into enum values by searching constant tables, one for each
 * kind of column. Most lookups go through Match, which returns the table's default when no row
 * fits, so a mistyped label gives the same result as an empty cell and reports nothing. Actions
 * have a table of their own that also says whether the jump number is read, and a switch gives the
 * number of choices. Nothing here keeps state, so the calls can come in any order.
 */
#include "story/StoryLabels.h"

#include <algorithm>
#include <array>

namespace yonkai {

namespace {

template <typename E>
struct Label {
    // Views a string literal, which lives as long as the program; a row must not be given a view
    // of a temporary string.
    std::u16string_view text;
    E value;
};

// Compares row by row from the top, so the first of two equal labels would win. The size N is
// deduced from the table, and a new row needs no count changed elsewhere.
template <typename E, std::size_t N>
E Match(const std::array<Label<E>, N>& table, std::u16string_view cell, E fallback) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [cell](const Label<E>& label) { return label.text == cell; });
    return found == table.end() ? fallback : found->value;
}

using Chara = Define::Chara;
using Pose = Define::Pose;
using Face = Define::Face;
using Action = Define::Action;
using Effect = Define::Effect;
using Place = Define::Place;

// The question marks are full-width and belong to the label: "Maelo？" gives Maelo_X, while
// "Maelo?" with an ASCII mark matches no row and gives None.
constexpr auto kSpeakers = std::to_array<Label<Chara>>({
    {u"Tirel", Chara::Tirel},
    {u"Maelo", Chara::Maelo},
    {u"Maelo？", Chara::Maelo_X},
    {u"Quenna", Chara::Quenna},
    {u"Dorvik", Chara::Dorvik},
    {u"Dorvik？", Chara::Dorvik_X},
    {u"Bastel", Chara::Bastel},
    {u"Ombrine", Chara::Ombrine},
    {u"Gorim", Chara::Gorim},
    {u"Halvek", Chara::Halvek},
    {u"システム", Chara::System},
    {u"女子生徒A", Chara::Student_A},
    {u"女子生徒B", Chara::Student_B},
    {u"女子生徒C", Chara::Student_C},
    {u"？？？", Chara::Unknown},
});

// Kept apart from the speakers because the two columns accept different names: "Dorvik？" is
// Dorvik_X as a speaker but None as a portrait.
constexpr auto kPortraits = std::to_array<Label<Chara>>({
    {u"Tirel", Chara::Tirel},
    {u"Maelo", Chara::Maelo},
    {u"Quenna", Chara::Quenna},
    {u"Dorvik", Chara::Dorvik},
    {u"Bastel", Chara::Bastel},
    {u"Ombrine", Chara::Ombrine},
    {u"Ombrine影", Chara::Ombrine_Shadow},
    {u"Gorim", Chara::Gorim},
    {u"Halvek", Chara::Halvek},
});

// These labels are spelled like the enum members, but the text here is what scripts depend on:
// renaming a member is harmless to them, changing a label is not.
constexpr auto kPoses = std::to_array<Label<Pose>>({
    {u"Default", Pose::Default},
    {u"Default_Reverse", Pose::Default_Reverse},
    {u"Unique", Pose::Unique},
    {u"Unique_Reverse", Pose::Unique_Reverse},
});

// The label is the single character, not the member's name: "喜" gives Happy, but a cell that says
// "Happy" falls back to Normal.
constexpr auto kFaces = std::to_array<Label<Face>>({
    {u"正", Face::Normal},
    {u"喜", Face::Happy},
    {u"怒", Face::Angry},
    {u"哀", Face::Sad},
    {u"楽", Face::Fun},
    {u"困", Face::Problem},
    {u"恐", Face::Fear},
    {u"狂", Face::Crazy},
});

// Has a third column, so this table is searched by its own code and not by Match. It is searched
// by label to load a cell and by value to ask about the jump number.
struct ActionLabel {
    std::u16string_view text;
    Action value;
    bool readsJumpNum;
};

// Each action has one row. Should an action get a second label, both rows need the same flag,
// because the search by value stops at the first of them.
constexpr auto kActions = std::to_array<ActionLabel>({
    {u"ラベルカットイン", Action::Label, false},
    {u"画像カットイン", Action::Sprite, false},
    {u"場所移動", Action::MovePlace, false},
    {u"選択肢2", Action::Choice2, false},
    {u"選択肢3", Action::Choice3, false},
    {u"選択肢4", Action::Choice4, false},
    {u"会話番号ジャンプ", Action::Jump, true},
    {u"フェード", Action::Fade, false},
    {u"テロップ", Action::Telop, false},
    {u"セクション遷移", Action::ChangeSection, true},
    {u"シーン遷移", Action::ChangeScene, true},
    {u"章遷移", Action::ChangeChapter, true},
    {u"ワールドマップ", Action::WorldMap, false},
    {u"タイムラグ", Action::TimeRug, false},
    {u"フラグチェック", Action::FlagCheck, true},
    {u"未探索チェック", Action::Unexplored, true},
    {u"キャラフェードアウトL", Action::CharacterFadeOut_L, false},
    {u"キャラフェードインL", Action::CharacterFadeIn_L, false},
    {u"キャラフェードアウトC", Action::CharacterFadeOut_C, false},
    {u"キャラフェードインC", Action::CharacterFadeIn_C, false},
    {u"キャラフェードアウトR", Action::CharacterFadeOut_R, false},
    {u"キャラフェードインR", Action::CharacterFadeIn_R, false},
    {u"ホワイトアウト", Action::WhiteOut, false},
    {u"ブラックアウト", Action::BlackOut, false},
    {u"ホワイトイン", Action::WhiteIn, false},
    {u"ブラックイン", Action::BlackIn, false},
    {u"デッドエンド", Action::DeadEnd, false},
    {u"直近に選んだ場所に移動", Action::MoveCheckingPlace, false},
    {u"ワールドマップ再選択", Action::ReSelectWorldMap, true},
    {u"スチル表示", Action::ShowStill, false},
    {u"スチル削除", Action::HideStill, false},
    {u"全選択4", Action::AllChoice4, true},
    {u"時間制選択肢2", Action::TimeChoice2, true},
});

// A is both a label and the default, so the result cannot tell a written "A" from an empty or
// unknown cell.
constexpr auto kEffects = std::to_array<Label<Effect>>({
    {u"A", Effect::A},
    {u"B", Effect::B},
    {u"C", Effect::C},
    {u"D", Effect::D},
});

constexpr auto kSoundEffects = std::to_array<Label<SoundEffect>>({
    {u"足音", SoundEffect::Walk},
    {u"走る音", SoundEffect::Dash},
    {u"ノック音", SoundEffect::Knock},
    {u"ざわめき", SoundEffect::Rumor},
    {u"めくる音", SoundEffect::Flip},
    {u"ドアを開ける音", SoundEffect::OpenTheDoor},
    {u"チャイム", SoundEffect::Chime},
    {u"ガラス音", SoundEffect::Glass},
    {u"血の音", SoundEffect::Blood},
    {u"ドアガチャガチャ", SoundEffect::GatyaGatya},
    {u"消火器が落ちる音", SoundEffect::IronRoll},
    {u"鍵を閉める音", SoundEffect::KeyLocked},
    {u"ドアを静かに開ける音", SoundEffect::OpenQuiet},
    {u"ドアを静かに閉める音", SoundEffect::CloseQuiet},
    {u"鈍器を振り下ろす音", SoundEffect::Blow},
    {u"布が擦れる音", SoundEffect::Clothes},
    {u"人が倒れる音", SoundEffect::ManDown},
    {u"布団を思い切りめくる音", SoundEffect::WakeUp},
    {u"カチッ", SoundEffect::Click},
    {u"地鳴り", SoundEffect::Quake},
    {u"打撲音", SoundEffect::Heavy},
    {u"アイテム", SoundEffect::Item},
    {u"ホラー", SoundEffect::Horror},
    {u"光", SoundEffect::Shine},
});

// "再生停止" gives NoBGM, a value of its own; it is not the None that an empty cell gives, and the two
// must stay distinct for a script to be able to ask for silence.
constexpr auto kMusic = std::to_array<Label<BgmTrack>>({
    {u"Tirelのテーマ", BgmTrack::TirelTheme},
    {u"Maeloのテーマ", BgmTrack::MaeloTheme},
    {u"Quennaのテーマ", BgmTrack::QuennaTheme},
    {u"Dorvikのテーマ", BgmTrack::DorvikTheme},
    {u"Ombrineのテーマ", BgmTrack::OmbrineTheme},
    {u"Gorimのテーマ", BgmTrack::GorimTheme},
    {u"Halvekのテーマ", BgmTrack::HalvekTheme},
    {u"Bastelのテーマ", BgmTrack::BastelTheme},
    {u"探索", BgmTrack::Expedition},
    {u"メモ", BgmTrack::Memo},
    {u"生存", BgmTrack::LifeSaved},
    {u"疑念", BgmTrack::Ginen},
    {u"振り返ってはならない", BgmTrack::NeverLookBack},
    {u"再生停止", BgmTrack::NoBGM},
});

// The stairs are numbered 1, 2 and 4; "階段-昼3" has no row and would load as Room_A.
constexpr auto kPlaces = std::to_array<Label<Place>>({
    {u"教室-昼", Place::Room_A},
    {u"教室-夜", Place::Room_N},
    {u"理科室-昼", Place::Science_A},
    {u"理科室-夜", Place::Science_N},
    {u"保健室-昼", Place::Infirmary_A},
    {u"保健室-夜", Place::INfirmary_N},
    {u"廊下-昼", Place::Corridor_A},
    {u"廊下-夜", Place::Corridor_N},
    {u"研究室-昼", Place::Labo_A},
    {u"研究室-夜", Place::Labo_N},
    {u"部室-昼", Place::Club_A},
    {u"部室-夜", Place::Club_N},
    {u"階段-昼1", Place::Stairs_A1},
    {u"階段-夜1", Place::Stairs_N1},
    {u"階段-昼2", Place::Stairs_A2},
    {u"階段-夜2", Place::Stairs_N2},
    {u"階段-昼4", Place::Stairs_A4},
    {u"階段-夜4", Place::Stairs_N4},
    {u"昇降口-昼", Place::Entrance_A},
    {u"昇降口-夜", Place::Entrance_N},
    {u"校庭-昼", Place::SchoolYard_A},
    {u"校庭-夜", Place::SchoolYard_N},
    {u"女子トイレ-昼", Place::GirlsToilet_A},
    {u"女子トイレ-夜", Place::GirlsToilet_N},
    {u"図書室-昼", Place::Library_A},
    {u"図書室-夜", Place::Library_N},
    {u"黒", Place::Black},
    {u"白", Place::White},
});

}  // namespace

Define::Chara SpeakerFromLabel(std::u16string_view cell) {
    return Match(kSpeakers, cell, Chara::None);
}

Define::Chara PortraitFromLabel(std::u16string_view cell) {
    return Match(kPortraits, cell, Chara::None);
}

Define::Pose PoseFromLabel(std::u16string_view cell) {
    return Match(kPoses, cell, Pose::Default);
}

Define::Face FaceFromLabel(std::u16string_view cell) {
    return Match(kFaces, cell, Face::Normal);
}

Define::Action ActionFromLabel(std::u16string_view cell) {
    const auto found =
        std::find_if(kActions.begin(), kActions.end(),
                     [cell](const ActionLabel& label) { return label.text == cell; });
    return found == kActions.end() ? Action::None : found->value;
}

// Action::None has no row, so a line with an empty or unknown action reads no jump number. Jump
// finds its row and gives true; Fade finds its row and gives false.
bool ReadsJumpNum(Define::Action action) {
    const auto found =
        std::find_if(kActions.begin(), kActions.end(),
                     [action](const ActionLabel& label) { return label.value == action; });
    return found != kActions.end() && found->readsJumpNum;
}

// The number also fixes which choices count, from A onwards: 3 means A, B and C. A new choice
// action needs a case here besides its row in kActions, or it loads with no choices. AllChoice4
// and TimeChoice2 read the jump number as well as their choices.
int ChoicesRead(Define::Action action) {
    switch (action) {
        case Action::Choice2:
        case Action::TimeChoice2:
            return 2;
        case Action::Choice3:
            return 3;
        case Action::Choice4:
        case Action::AllChoice4:
            return 4;
        default:
            return 0;
    }
}

Define::Effect EffectFromLabel(std::u16string_view cell) {
    return Match(kEffects, cell, Effect::A);
}

SoundEffect SoundEffectFromLabel(std::u16string_view cell) {
    return Match(kSoundEffects, cell, SoundEffect::None);
}

BgmTrack BgmFromLabel(std::u16string_view cell) {
    return Match(kMusic, cell, BgmTrack::None);
}

// A stray space is enough to change the scene: "教室-夜" gives Room_N, but the same label with a
// space after it gives Room_A.
Define::Place PlaceFromLabel(std::u16string_view cell) {
    return Match(kPlaces, cell, Place::Room_A);
}

}  // namespace yonkai

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "story/EnumNames.h"

namespace yonkai {

// The vocabulary every part of the game shares: the keys under which settings
// and progress live in the preferences store, and the enumerations of the
// story. The key texts are what players' devices already hold, so they never
// change.
struct Define {
    static constexpr std::string_view autoSpeed = "AUTO_SPEED";
    static constexpr std::string_view textSpeed = "TEXT_SPEED";
    static constexpr std::string_view bgmVolume = "BGM_VOLUME";
    static constexpr std::string_view seVolume = "SE_VOLUME";
    static constexpr std::string_view textBoxAlpha = "TEXT_BOX_ALPHA";
    // Integers: the text size step (0 is the size the game starts with) and
    // 1 for the high-contrast look.
    static constexpr std::string_view textSize = "TEXT_SIZE";
    static constexpr std::string_view highContrast = "HIGH_CONTRAST";
    // Followed by the slot number.
    static constexpr std::string_view usingSaveNum = "USING_SAVE_NUM";
    // Followed by the slot number.
    static constexpr std::string_view saveData = "SAVE_DATA";
    static constexpr std::string_view chapterData = "CHAPTER_DATA";
    static constexpr std::string_view sectionData = "SECTION_DATA";
    static constexpr std::string_view talkData = "TALK_DATA";
    // Prefix of one key per story flag.
    static constexpr std::string_view flag = "FLAG";
    static constexpr std::string_view NowCheckingPlace = "NOW_CHECKING_PLACE";
    // Prefix of the exploration marks, one key per map number and room.
    static constexpr std::string_view Unexplored = "MAP";
    static constexpr std::string_view NowMap = "NOW_MAP";
    // 1 once the one-time reset of the store for this version has run.
    static constexpr std::string_view update0 = "UPDATE0";
    // 1 while there is a game to continue from the title: set by a new
    // game, a load and a chapter card into a chapter that is there; cleared
    // by a dead end and by the notice that the next chapter is not ready.
    static constexpr std::string_view gameInProgress = "GAME_IN_PROGRESS";
    // 1 when skip mode passes only lines read before and stops at the first
    // new one; 0 (the default) when it passes every line.
    static constexpr std::string_view skipReadOnly = "SKIP_READ_ONLY";
    // Prefix of one key per line read, in any game: the key names the line's
    // section and what it says (ReadLines.h). Never copied into a save slot.
    static constexpr std::string_view readLine = "READ_";
    // The stills and dead-end pictures seen in play, their names separated by
    // commas, for the extras on the title. Never copied into a save slot.
    static constexpr std::string_view seenPictures = "SEEN_PICTURES";

    // The columns of a story script line.
    enum class CSVdata : std::int32_t {
        TalkNum = 0,
        ActorName = 1,
        LeftChara = 2,
        LeftPose = 3,
        LeftFace = 4,
        CenterChara = 5,
        CenterPose = 6,
        CenterFace = 7,
        RightChara = 8,
        RightPose = 9,
        RightFace = 10,
        TalkText = 11,
        Action = 12,
        JumpNum = 13,
        CheckFlag = 14,
        Cutin = 15,
        Effect = 16,
        SE = 17,
        BGM = 18,
        ChoiceA = 19,
        ChoiceJumpNumA = 20,
        ChoiceB = 21,
        ChoiceJumpNumB = 22,
        ChoiceC = 23,
        ChoiceJumpNumC = 24,
        ChoiceD = 25,
        ChoiceJumpNumD = 26,
        Item = 27,
        Place = 28,
        GotFlag = 29,
        Map = 30,
    };

    // The three portrait positions; their count sizes every per-position array.
    enum class Pos : std::int32_t { Left = 0, Center = 1, Right = 2 };

    // Speakers and portrait characters; names make up portrait resource names.
    enum class Chara : std::int32_t {
        Tirel = 0,
        Maelo = 1,
        Maelo_X = 2,
        Quenna = 3,
        Dorvik = 4,
        Dorvik_X = 5,
        Bastel = 6,
        Ombrine = 7,
        Ombrine_Shadow = 8,
        Gorim = 9,
        Halvek = 10,
        System = 11,
        Student_A = 12,
        Student_B = 13,
        Student_C = 14,
        Unknown = 15,
        None = 16,
    };

    // A _Reverse pose is its base pose mirrored.
    enum class Pose : std::int32_t {
        Default = 0,
        Default_Reverse = 1,
        Unique = 2,
        Unique_Reverse = 3
    };

    enum class Face : std::int32_t {
        Normal = 0,
        Happy = 1,
        Angry = 2,
        Sad = 3,
        Fun = 4,
        Problem = 5,
        Fear = 6,
        Crazy = 7,
    };

    // What a line does besides showing its text.
    enum class Action : std::int32_t {
        Label = 0,
        Sprite = 1,
        MovePlace = 2,
        Choice2 = 3,
        Choice3 = 4,
        Choice4 = 5,
        Jump = 6,
        Fade = 7,
        Telop = 8,
        ChangeSection = 9,
        ChangeScene = 10,
        ChangeChapter = 11,
        WorldMap = 12,
        TimeRug = 13,
        FlagCheck = 14,
        Unexplored = 15,
        CharacterFadeOut_L = 16,
        CharacterFadeIn_L = 17,
        CharacterFadeOut_C = 18,
        CharacterFadeIn_C = 19,
        CharacterFadeOut_R = 20,
        CharacterFadeIn_R = 21,
        WhiteOut = 22,
        BlackOut = 23,
        WhiteIn = 24,
        BlackIn = 25,
        DeadEnd = 26,
        MoveCheckingPlace = 27,
        ReSelectWorldMap = 28,
        ShowStill = 29,
        HideStill = 30,
        AllChoice4 = 31,
        TimeChoice2 = 32,
        None = 33,
    };

    // Carried in the line record; nothing acts on it.
    enum class Effect : std::int32_t { A = 0, B = 1, C = 2, D = 3 };

    // Backgrounds, named as their pictures: _A by day, _N by night, a
    // staircase's digit is its floor. INfirmary_N is spelled as its picture is.
    enum class Place : std::int32_t {
        Room_A = 0,
        Room_N = 1,
        Science_A = 2,
        Science_N = 3,
        Infirmary_A = 4,
        INfirmary_N = 5,
        Corridor_A = 6,
        Corridor_N = 7,
        Labo_A = 8,
        Labo_N = 9,
        Club_A = 10,
        Club_N = 11,
        Stairs_A1 = 12,
        Stairs_N1 = 13,
        Stairs_A2 = 14,
        Stairs_N2 = 15,
        Stairs_A4 = 16,
        Stairs_N4 = 17,
        Entrance_A = 18,
        Entrance_N = 19,
        SchoolYard_A = 20,
        SchoolYard_N = 21,
        GirlsToilet_A = 22,
        GirlsToilet_N = 23,
        Library_A = 24,
        Library_N = 25,
        Black = 26,
        White = 27,
    };
};

template <>
struct EnumTable<Define::CSVdata> {
    using E = Define::CSVdata;
    static constexpr auto members = std::to_array<EnumMember<E>>({
        {E::TalkNum, "TalkNum"},
        {E::ActorName, "ActorName"},
        {E::LeftChara, "LeftChara"},
        {E::LeftPose, "LeftPose"},
        {E::LeftFace, "LeftFace"},
        {E::CenterChara, "CenterChara"},
        {E::CenterPose, "CenterPose"},
        {E::CenterFace, "CenterFace"},
        {E::RightChara, "RightChara"},
        {E::RightPose, "RightPose"},
        {E::RightFace, "RightFace"},
        {E::TalkText, "TalkText"},
        {E::Action, "Action"},
        {E::JumpNum, "JumpNum"},
        {E::CheckFlag, "CheckFlag"},
        {E::Cutin, "Cutin"},
        {E::Effect, "Effect"},
        {E::SE, "SE"},
        {E::BGM, "BGM"},
        {E::ChoiceA, "ChoiceA"},
        {E::ChoiceJumpNumA, "ChoiceJumpNumA"},
        {E::ChoiceB, "ChoiceB"},
        {E::ChoiceJumpNumB, "ChoiceJumpNumB"},
        {E::ChoiceC, "ChoiceC"},
        {E::ChoiceJumpNumC, "ChoiceJumpNumC"},
        {E::ChoiceD, "ChoiceD"},
        {E::ChoiceJumpNumD, "ChoiceJumpNumD"},
        {E::Item, "Item"},
        {E::Place, "Place"},
        {E::GotFlag, "GotFlag"},
        {E::Map, "Map"},
    });
};

template <>
struct EnumTable<Define::Pos> {
    using E = Define::Pos;
    static constexpr auto members = std::to_array<EnumMember<E>>({
        {E::Left, "Left"},
        {E::Center, "Center"},
        {E::Right, "Right"},
    });
};

template <>
struct EnumTable<Define::Chara> {
    using E = Define::Chara;
    static constexpr auto members = std::to_array<EnumMember<E>>({
        {E::Tirel, "Tirel"},
        {E::Maelo, "Maelo"},
        {E::Maelo_X, "Maelo_X"},
        {E::Quenna, "Quenna"},
        {E::Dorvik, "Dorvik"},
        {E::Dorvik_X, "Dorvik_X"},
        {E::Bastel, "Bastel"},
        {E::Ombrine, "Ombrine"},
        {E::Ombrine_Shadow, "Ombrine_Shadow"},
        {E::Gorim, "Gorim"},
        {E::Halvek, "Halvek"},
        {E::System, "System"},
        {E::Student_A, "Student_A"},
        {E::Student_B, "Student_B"},
        {E::Student_C, "Student_C"},
        {E::Unknown, "Unknown"},
        {E::None, "None"},
    });
};

template <>
struct EnumTable<Define::Pose> {
    using E = Define::Pose;
    static constexpr auto members = std::to_array<EnumMember<E>>({
        {E::Default, "Default"},
        {E::Default_Reverse, "Default_Reverse"},
        {E::Unique, "Unique"},
        {E::Unique_Reverse, "Unique_Reverse"},
    });
};

template <>
struct EnumTable<Define::Face> {
    using E = Define::Face;
    static constexpr auto members = std::to_array<EnumMember<E>>({
        {E::Normal, "Normal"},
        {E::Happy, "Happy"},
        {E::Angry, "Angry"},
        {E::Sad, "Sad"},
        {E::Fun, "Fun"},
        {E::Problem, "Problem"},
        {E::Fear, "Fear"},
        {E::Crazy, "Crazy"},
    });
};

template <>
struct EnumTable<Define::Action> {
    using E = Define::Action;
    static constexpr auto members = std::to_array<EnumMember<E>>({
        {E::Label, "Label"},
        {E::Sprite, "Sprite"},
        {E::MovePlace, "MovePlace"},
        {E::Choice2, "Choice2"},
        {E::Choice3, "Choice3"},
        {E::Choice4, "Choice4"},
        {E::Jump, "Jump"},
        {E::Fade, "Fade"},
        {E::Telop, "Telop"},
        {E::ChangeSection, "ChangeSection"},
        {E::ChangeScene, "ChangeScene"},
        {E::ChangeChapter, "ChangeChapter"},
        {E::WorldMap, "WorldMap"},
        {E::TimeRug, "TimeRug"},
        {E::FlagCheck, "FlagCheck"},
        {E::Unexplored, "Unexplored"},
        {E::CharacterFadeOut_L, "CharacterFadeOut_L"},
        {E::CharacterFadeIn_L, "CharacterFadeIn_L"},
        {E::CharacterFadeOut_C, "CharacterFadeOut_C"},
        {E::CharacterFadeIn_C, "CharacterFadeIn_C"},
        {E::CharacterFadeOut_R, "CharacterFadeOut_R"},
        {E::CharacterFadeIn_R, "CharacterFadeIn_R"},
        {E::WhiteOut, "WhiteOut"},
        {E::BlackOut, "BlackOut"},
        {E::WhiteIn, "WhiteIn"},
        {E::BlackIn, "BlackIn"},
        {E::DeadEnd, "DeadEnd"},
        {E::MoveCheckingPlace, "MoveCheckingPlace"},
        {E::ReSelectWorldMap, "ReSelectWorldMap"},
        {E::ShowStill, "ShowStill"},
        {E::HideStill, "HideStill"},
        {E::AllChoice4, "AllChoice4"},
        {E::TimeChoice2, "TimeChoice2"},
        {E::None, "None"},
    });
};

template <>
struct EnumTable<Define::Effect> {
    using E = Define::Effect;
    static constexpr auto members = std::to_array<EnumMember<E>>({
        {E::A, "A"},
        {E::B, "B"},
        {E::C, "C"},
        {E::D, "D"},
    });
};

template <>
struct EnumTable<Define::Place> {
    using E = Define::Place;
    static constexpr auto members = std::to_array<EnumMember<E>>({
        {E::Room_A, "Room_A"},
        {E::Room_N, "Room_N"},
        {E::Science_A, "Science_A"},
        {E::Science_N, "Science_N"},
        {E::Infirmary_A, "Infirmary_A"},
        {E::INfirmary_N, "INfirmary_N"},
        {E::Corridor_A, "Corridor_A"},
        {E::Corridor_N, "Corridor_N"},
        {E::Labo_A, "Labo_A"},
        {E::Labo_N, "Labo_N"},
        {E::Club_A, "Club_A"},
        {E::Club_N, "Club_N"},
        {E::Stairs_A1, "Stairs_A1"},
        {E::Stairs_N1, "Stairs_N1"},
        {E::Stairs_A2, "Stairs_A2"},
        {E::Stairs_N2, "Stairs_N2"},
        {E::Stairs_A4, "Stairs_A4"},
        {E::Stairs_N4, "Stairs_N4"},
        {E::Entrance_A, "Entrance_A"},
        {E::Entrance_N, "Entrance_N"},
        {E::SchoolYard_A, "SchoolYard_A"},
        {E::SchoolYard_N, "SchoolYard_N"},
        {E::GirlsToilet_A, "GirlsToilet_A"},
        {E::GirlsToilet_N, "GirlsToilet_N"},
        {E::Library_A, "Library_A"},
        {E::Library_N, "Library_N"},
        {E::Black, "Black"},
        {E::White, "White"},
    });
};

}  // namespace yonkai

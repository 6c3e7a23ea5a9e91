#pragma once

#include <array>
#include <cstdint>

#include "story/EnumNames.h"

// The story player's own enumerations. They live at namespace level so the
// story player can take them in as StoryManager::State, ::BlackWhite and
// ::ChoiceType without everything that names them including the player.
namespace yonkai {

// What the story player is doing.
enum class StoryState : std::int32_t {
    Idle = 0,
    PlayingText = 1,
    // A settings, save or load panel is open, or a chapter change runs.
    Wait = 2,
    Fade = 3,
    MovePlace = 4,
};

// The colour of a blackout or whiteout and of its fade-in.
enum class BlackWhite : std::int32_t { Black = 0, White = 1 };

// Ordinary choice, choice that must be exhausted, timed choice.
enum class ChoiceType : std::int32_t { Normal = 0, All = 1, Time = 2 };

template <>
struct EnumTable<StoryState> {
    using E = StoryState;
    static constexpr auto members = std::to_array<EnumMember<E>>({
        {E::Idle, "Idle"},
        {E::PlayingText, "PlayingText"},
        {E::Wait, "Wait"},
        {E::Fade, "Fade"},
        {E::MovePlace, "MovePlace"},
    });
};

template <>
struct EnumTable<BlackWhite> {
    using E = BlackWhite;
    static constexpr auto members = std::to_array<EnumMember<E>>({
        {E::Black, "Black"},
        {E::White, "White"},
    });
};

template <>
struct EnumTable<ChoiceType> {
    using E = ChoiceType;
    static constexpr auto members = std::to_array<EnumMember<E>>({
        {E::Normal, "Normal"},
        {E::All, "All"},
        {E::Time, "Time"},
    });
};

}  // namespace yonkai

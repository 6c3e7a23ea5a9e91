#pragma once

#include <array>
#include <cstdint>

#include "story/EnumNames.h"

namespace yonkai {

// The background pieces; a member's name is its clip's resource name under
// "Sound/BGM/". The music player takes it in as BGMManager::BGM.
enum class BgmTrack : std::int32_t {
    // From a script line: leave the music as it is. Set directly: silence.
    None = 0,
    Title = 1,
    TirelTheme = 2,
    MaeloTheme = 3,
    QuennaTheme = 4,
    DorvikTheme = 5,
    OmbrineTheme = 6,
    GorimTheme = 7,
    HalvekTheme = 8,
    BastelTheme = 9,
    Expedition = 10,
    Memo = 11,
    LifeSaved = 12,
    Ginen = 13,
    NeverLookBack = 14,
    // Stops the music.
    NoBGM = 15,
};

template <>
struct EnumTable<BgmTrack> {
    using E = BgmTrack;
    static constexpr auto members = std::to_array<EnumMember<E>>({
        {E::None, "None"},
        {E::Title, "Title"},
        {E::TirelTheme, "TirelTheme"},
        {E::MaeloTheme, "MaeloTheme"},
        {E::QuennaTheme, "QuennaTheme"},
        {E::DorvikTheme, "DorvikTheme"},
        {E::OmbrineTheme, "OmbrineTheme"},
        {E::GorimTheme, "GorimTheme"},
        {E::HalvekTheme, "HalvekTheme"},
        {E::BastelTheme, "BastelTheme"},
        {E::Expedition, "Expedition"},
        {E::Memo, "Memo"},
        {E::LifeSaved, "LifeSaved"},
        {E::Ginen, "Ginen"},
        {E::NeverLookBack, "NeverLookBack"},
        {E::NoBGM, "NoBGM"},
    });
};

}  // namespace yonkai

/*
 * Numbers the sound effects and pairs each number with its name. The numbers double as indexes:
 * LoadClipTable casts each table index to a member, and ClipOf finds a clip by the member's value.
 * Walk, for example, is entry 5 and loads "Sound/SE/Walk".
 */
#pragma once

#include <array>
#include <cstdint>

#include "story/EnumNames.h"

namespace yonkai {

// The sound effects; a member's name is its clip's resource name under
// "Sound/SE/". The effect player takes it in as SEManager::SE.
enum class SoundEffect : std::int32_t {
    // No effect (script lines).
    None = 0,
    Select = 1,
    Decide = 2,
    Cancel = 3,
    Choice = 4,
    Walk = 5,
    Dash = 6,
    Knock = 7,
    Rumor = 8,
    Flip = 9,
    OpenTheDoor = 10,
    Chime = 11,
    Glass = 12,
    Blood = 13,
    GatyaGatya = 14,
    IronRoll = 15,
    KeyLocked = 16,
    OpenQuiet = 17,
    CloseQuiet = 18,
    Blow = 19,
    Clothes = 20,
    ManDown = 21,
    WakeUp = 22,
    Click = 23,
    Quake = 24,
    Heavy = 25,
    Item = 26,
    Horror = 27,
    Shine = 28,
    Save = 29,
    Load = 30,
};

template <>
struct EnumTable<SoundEffect> {
    using E = SoundEffect;
    // Rows stand in value order, one for each enumerator. The string is part of the resource path,
    // so changing it changes which clip is loaded.
    static constexpr auto members = std::to_array<EnumMember<E>>({
        {E::None, "None"},
        {E::Select, "Select"},
        {E::Decide, "Decide"},
        {E::Cancel, "Cancel"},
        {E::Choice, "Choice"},
        {E::Walk, "Walk"},
        {E::Dash, "Dash"},
        {E::Knock, "Knock"},
        {E::Rumor, "Rumor"},
        {E::Flip, "Flip"},
        {E::OpenTheDoor, "OpenTheDoor"},
        {E::Chime, "Chime"},
        {E::Glass, "Glass"},
        {E::Blood, "Blood"},
        {E::GatyaGatya, "GatyaGatya"},
        {E::IronRoll, "IronRoll"},
        {E::KeyLocked, "KeyLocked"},
        {E::OpenQuiet, "OpenQuiet"},
        {E::CloseQuiet, "CloseQuiet"},
        {E::Blow, "Blow"},
        {E::Clothes, "Clothes"},
        {E::ManDown, "ManDown"},
        {E::WakeUp, "WakeUp"},
        {E::Click, "Click"},
        {E::Quake, "Quake"},
        {E::Heavy, "Heavy"},
        {E::Item, "Item"},
        {E::Horror, "Horror"},
        {E::Shine, "Shine"},
        {E::Save, "Save"},
        {E::Load, "Load"},
    });
};

}  // namespace yonkai

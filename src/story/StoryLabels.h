#pragma once

#include <string_view>

#include "story/Define.h"
#include "system/BgmTrack.h"
#include "system/SoundEffect.h"

namespace yonkai {

// The labels script authors write in the columns of a story line, and what
// each loads as. A label matches only the whole cell, exactly and
// case-sensitively (nothing is trimmed, a full-width digit is not a digit);
// any other cell, an empty one included, gives its table's default.

// Column 1; default None. Question-mark speakers, the system, the students
// and "？？？" are speakers only.
Define::Chara SpeakerFromLabel(std::u16string_view cell);
// Columns 2, 5, 8; default None. "Ombrine影" is a portrait only.
Define::Chara PortraitFromLabel(std::u16string_view cell);
// Columns 3, 6, 9; default Default.
Define::Pose PoseFromLabel(std::u16string_view cell);
// Columns 4, 7, 10; default Normal.
Define::Face FaceFromLabel(std::u16string_view cell);
// Column 12; default None.
Define::Action ActionFromLabel(std::u16string_view cell);
// Whether column 13 (JumpNum) is read for a line of this action.
bool ReadsJumpNum(Define::Action action);
// How many choices (A, B, …) a line of this action reads from columns 19 to 26.
int ChoicesRead(Define::Action action);
// Column 16: "A" to "D"; default A.
Define::Effect EffectFromLabel(std::u16string_view cell);
// Column 17; default None. The menus' own effects have no label.
SoundEffect SoundEffectFromLabel(std::u16string_view cell);
// Column 18; default None, which leaves the music as it is. Title has no label.
BgmTrack BgmFromLabel(std::u16string_view cell);
// Column 28; default Room_A, so a line that names no place shows the daytime classroom.
Define::Place PlaceFromLabel(std::u16string_view cell);

}  // namespace yonkai

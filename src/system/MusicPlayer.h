#pragma once

#include "system/BgmTrack.h"

namespace yonkai {

// What the story needs of the music player when it loads a section. The
// background music component implements it.
class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    // Sets and plays a piece unconditionally; None records None as the
    // current piece and leaves the music silent, so that the next piece a
    // script names starts anew.
    virtual void SetBGM(BgmTrack bgm) = 0;
};

}  // namespace yonkai

#pragma once

#include <array>
#include <memory>
#include <string>

#include "story/Define.h"
#include "system/BgmTrack.h"
#include "system/SoundEffect.h"

namespace yonkai {

// One entry per portrait position, indexed by Define::Pos.
template <typename T>
using PerPosition = std::array<T, MemberCount<Define::Pos>()>;

// One script line. Taking the current line copies the whole record; the three
// portrait arrays are shared between the list entry and every copy, and are
// const so that no copy can change the script under the others (whoever
// needs other portraits builds new arrays). The story player takes it in as
// StoryManager::StoryData.
//
// A default record is what a line of empty cells loads as: every field at its
// table's default, and arrays that are never null.
struct StoryData {
    int talkNum = 0;
    Define::Chara actor = Define::Chara::None;
    std::u16string actorName;
    std::shared_ptr<const PerPosition<Define::Chara>> chara = NoPortraits();
    std::shared_ptr<const PerPosition<Define::Pose>> pose = DefaultPoses();
    std::shared_ptr<const PerPosition<Define::Face>> face = NormalFaces();
    std::u16string talkText;
    Define::Action action = Define::Action::None;
    // A line number (from 1) or a section number, by action; 0 when the action reads none.
    int jumpNum = 0;
    std::u16string checkFlag;
    std::u16string cutin;
    Define::Effect effect = Define::Effect::A;
    SoundEffect se = SoundEffect::None;
    BgmTrack bgm = BgmTrack::None;
    std::u16string choiceA;
    int choiceJumpNumA = 0;
    std::u16string choiceB;
    int choiceJumpNumB = 0;
    std::u16string choiceC;
    int choiceJumpNumC = 0;
    std::u16string choiceD;
    int choiceJumpNumD = 0;
    std::u16string item;
    Define::Place place = Define::Place::Room_A;
    std::u16string gotFlag;
    int map = 0;

    static std::shared_ptr<const PerPosition<Define::Chara>> NoPortraits();
    static std::shared_ptr<const PerPosition<Define::Pose>> DefaultPoses();
    static std::shared_ptr<const PerPosition<Define::Face>> NormalFaces();
};

}  // namespace yonkai

#pragma once

#include <string>
#include <vector>

#include "story/CSVReader.h"
#include "story/StoryData.h"

namespace engine {
class Log;
class PreferencesStore;
class Resources;
}  // namespace engine

namespace yonkai {

class MusicPlayer;
class StoryStage;

// What loading a section gives the story player: its line list and the
// current line (position and a copy of the record).
struct LoadedStory {
    std::vector<StoryData> storyDataList;
    StoryData nowTalkData;
    int nowTalkNum = 0;
};

// The script resource of a chapter's section: "CSVdata/Chapter{c} - Section{s}".
std::string StoryResourceName(int chapter, int section);

// The position a section of `count` lines opens at for a stored line: a
// negative one is the first, one at or past the end the last; 0 when the
// section has no line.
int OpeningPosition(int storedLine, int count);

// Where a reload in place stands before the tap that shows its line, for a
// stored line that is the one before it (as a load in the game stores it):
// one before the position that the line after the stored one opens at.
int PositionBeforeOpening(int storedLine, int count);

// Loads the section that the stored progress names (CHAPTER_DATA,
// SECTION_DATA, TALK_DATA) and sets the stage for it: labels emptied,
// portraits hidden, the current line's background shown at once, the music
// set to None so that the next piece a script names starts anew. It leaves
// the player's chapter and section numbers to the caller.
//
// A negative stored position means the first line. Faults of the data write
// one error line and the load goes on:
// - no such script: the line list is empty, the current line is a default
//   record at position 0 and no background is shown;
// - a stored position at or past the end: the last line is taken;
// - a broken row: as ReadStoryLines says.
class StoryLoader {
public:
    StoryLoader(const engine::Resources& resources, const engine::PreferencesStore& prefs,
                engine::Log& log, const CSVReader& csvReader, StoryStage& stage,
                MusicPlayer& music);

    LoadedStory LoadStory() const;

private:
    const engine::Resources& resources;
    const engine::PreferencesStore& prefs;
    engine::Log& log;
    const CSVReader& csvReader;
    StoryStage& stage;
    MusicPlayer& music;
};

}  // namespace yonkai

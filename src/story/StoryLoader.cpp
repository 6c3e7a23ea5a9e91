/*
 * Reads the stored chapter, section and line, parses that section's script and returns its lines
 * with the opening one picked out. The stage is cleared first and the music reset last, whether or
 * not the script was found, so the caller gets a usable result either way.
 */
#include "story/StoryLoader.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/text/Utf.h"
#include "story/StoryScript.h"
#include "story/StoryStage.h"
#include "system/MusicPlayer.h"

namespace yonkai {

std::string StoryResourceName(int chapter, int section) {
    return "CSVdata/Chapter" + std::to_string(chapter) + " - Section" + std::to_string(section);
}

// The inner max keeps the upper bound from falling below 0 for an empty section, which std::clamp
// does not allow. With 10 lines, 12 becomes 9 and -3 becomes 0.
int OpeningPosition(int storedLine, int count) {
    return std::clamp(storedLine, 0, std::max(count - 1, 0));
}

// With 10 lines, a stored 4 stays 4 and the tap shows 5; a stored 9 becomes 8, so the tap shows
// the last line again. With one line or none the result is -1.
int PositionBeforeOpening(int storedLine, int count) {
    return std::clamp(storedLine, -1, std::max(count - 2, -1));
}

// Keeps references only, so everything passed in must outlive the loader.
StoryLoader::StoryLoader(const engine::Resources& resourceLoader,
                         const engine::PreferencesStore& store, engine::Log& debugLog,
                         const CSVReader& reader, StoryStage& storyStage, MusicPlayer& musicPlayer)
    : resources(resourceLoader),
      prefs(store),
      log(debugLog),
      csvReader(reader),
      stage(storyStage),
      music(musicPlayer) {}

LoadedStory StoryLoader::LoadStory() const {
    log.Info("LoadStory");
    stage.ClearStage();

    const int chapter = prefs.GetInt(Define::chapterData, 0);
    const int section = prefs.GetInt(Define::sectionData, 0);
    const int storedLine = prefs.GetInt(Define::talkData, 0);
    const std::string name = StoryResourceName(chapter, section);

    LoadedStory loaded;
    const auto script = resources.Text(name);
    if (script) {
        loaded.storyDataList = ReadStoryLines(engine::ToUtf16(*script), csvReader, name, log);
    }

    const int count = static_cast<int>(loaded.storyDataList.size());
    if (count == 0) {
        log.Error(name + (script ? ": 行が一つもありません" : ": スクリプトが見つかりません") +
                  "。行の一覧は空です (TALK_DATA " + std::to_string(storedLine) + ")");
    } else {
        loaded.nowTalkNum = OpeningPosition(storedLine, count);
        // Only a position past the end is reported; a negative one becomes 0 without a word.
        if (storedLine >= count) {
            log.Error(name + ": TALK_DATA " + std::to_string(storedLine) + " は行数 " +
                      std::to_string(count) + " を超えています。最後の行 (位置 " +
                      std::to_string(count - 1) + ") を使います");
        }
        loaded.nowTalkData = loaded.storyDataList[static_cast<std::size_t>(loaded.nowTalkNum)];
        stage.ShowBackgroundAtOnce(loaded.nowTalkData.place);
    }

    music.SetBGM(BgmTrack::None);
    return loaded;
}

}  // namespace yonkai

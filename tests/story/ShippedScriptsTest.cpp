/*
 * Loads the game's own scripts and map table and fails on a logged line or on a label that was not
 * recognised. Each script's text is read in two ways, as typed lines by ReadStoryLines and as raw
 * cells by CSVReader, and the two are compared row by row: a cell with text whose typed value is
 * the default gives a bad label away.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "map/MapTable.h"
#include "platform/core/Log.h"
#include "platform/text/Utf.h"
#include "story/CSVReader.h"
#include "story/StoryScript.h"

namespace {

using Col = yonkai::Define::CSVdata;

std::u16string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return engine::ToUtf16(text.str());
}

std::string Where(const std::filesystem::path& file, std::u16string_view number) {
    return file.filename().string() + " line " + engine::ToUtf8(number);
}

// Every shipped script and the map table load without an error line, and
// no label an author wrote falls back to its column's default, where a
// misspelt label would land silently.
TEST(ShippedScripts, LoadCleanlyAndEveryWrittenLabelNamesAMember) {
    const yonkai::CSVReader reader;
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(YONKAI_GAME_ASSETS) / "CSVdata")) {
        const std::filesystem::path& file = entry.path();
        // Map.csv lies in the same folder but has another format; it is read on its own at the
        // end.
        if (!file.filename().string().starts_with("Chapter") || file.extension() != ".csv") {
            continue;
        }
        ++scripts;
        engine::Log log;
        std::vector<std::string> errors;
        // The callback does not look at the kind of log line, so whatever reaches it fails the
        // script.
        log.Subscribe([&errors](const engine::LogLine& line) { errors.push_back(line.message); });
        const std::u16string text = ReadText(file);
        const auto lines = yonkai::ReadStoryLines(text, reader, file.filename().string(), log);
        EXPECT_EQ(errors, std::vector<std::string>{});

        std::vector<yonkai::CSVRow> rows;
        const yonkai::CSVRows all = reader.ParseCSV(text);
        // Leaves out the header and the rows with an empty first cell, so that rows[i] and
        // lines[i] describe the same script line.
        for (std::size_t r = 1; r < all.size(); ++r) {
            if (!all[r].front().empty()) {
                rows.push_back(all[r]);
            }
        }
        // The loop below uses one index for both lists, so a difference in length ends the test
        // here.
        ASSERT_EQ(rows.size(), lines.size()) << file;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const yonkai::CSVRow& row = rows[i];
            const yonkai::StoryData& line = lines[i];
            const auto cell = [&row](Col c) { return row[static_cast<std::size_t>(c)]; };
            const std::string where = Where(file, cell(Col::TalkNum));
            // Reads as "if the cell has text, the value is not None". An empty cell passes at
            // once; a misspelt label has text but yields None, and fails.
            EXPECT_TRUE(cell(Col::Action).empty() || line.action != yonkai::Define::Action::None)
                << where;
            EXPECT_TRUE(cell(Col::SE).empty() || line.se != yonkai::SoundEffect::None) << where;
            EXPECT_TRUE(cell(Col::BGM).empty() || line.bgm != yonkai::BgmTrack::None) << where;
            // Place has no None to look for: its default, Room_A, is a real place. Only the label
            // 教室-昼 may give it, so an empty cell that falls back to Room_A fails too.
            EXPECT_TRUE(cell(Col::Place) == u"教室-昼" ||
                        line.place != yonkai::Define::Place::Room_A)
                << where << ": every line names its place";
            const Col portraits[] = {Col::LeftChara, Col::CenterChara, Col::RightChara};
            for (std::size_t pos = 0; pos < 3; ++pos) {
                // The order of the array above matters: index 0 is the left portrait, 1 the centre
                // and 2 the right, as in line.chara.
                EXPECT_TRUE(cell(portraits[pos]).empty() ||
                            (*line.chara)[pos] != yonkai::Define::Chara::None)
                    << where << " portrait " << pos;
            }
        }
    }
    // Guards against a folder where few or no names match, for which the loop would pass without
    // checking much.
    EXPECT_GE(scripts, 24);

    engine::Log log;
    int mapErrors = 0;
    log.Subscribe([&mapErrors](const engine::LogLine&) { ++mapErrors; });
    const auto maps = yonkai::ReadMapTable(
        ReadText(std::filesystem::path(YONKAI_GAME_ASSETS) / "CSVdata/Map.csv"), reader,
        "CSVdata/Map", log);
    EXPECT_EQ(mapErrors, 0);
    EXPECT_GE(maps.size(), 11u);
}

}  // namespace

/*
 * Feeds small CSV scripts to ReadStoryLines and checks the story lines and errors that come out.
 * Read converts the text to UTF-16 and passes "CSVdata/Test" as the resource name, which then
 * heads the error messages. The fixture gathers errors in one list that no read empties, so a
 * count covers all the reads made so far in a test. ScriptRow builds a full-width row from the
 * cells a test names, while rows meant to be too short are written out by hand. The tests settle
 * which rows count as lines, which columns an action causes to be read, and what an empty, missing
 * or malformed cell turns into.
 */
#include "story/StoryScript.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "platform/core/Log.h"
#include "platform/text/Utf.h"
#include "story/ScriptText.h"

namespace {

using story_testing::Script;
using story_testing::ScriptRow;
using yonkai::Define;
using yonkai::StoryData;
using Col = Define::CSVdata;

struct StoryScriptTest : ::testing::Test {
    engine::Log log;
    std::vector<std::string> errors;
    const yonkai::CSVReader reader{};

    void SetUp() override {
        log.Subscribe([this](const engine::LogLine& line) {
            // Other levels are dropped, so an empty list means no errors, not that nothing was
            // logged.
            if (line.level == engine::LogLevel::Error) {
                errors.push_back(line.message);
            }
        });
    }

    std::vector<StoryData> Read(const std::string& script) {
        return yonkai::ReadStoryLines(engine::ToUtf16(script), reader, "CSVdata/Test", log);
    }
};

// Of the five rows only those numbered 7 and 9 are lines. The header is skipped for its position,
// as its first cell holds a number like any line's. A quoted empty cell counts as empty just as a
// bare one does.
TEST_F(StoryScriptTest, TheHeaderAndRowsWithAnEmptyFirstCellAreNoLines) {
    const auto lines =
        Read("1,2,3\n" + ScriptRow({{Col::ActorName, "Tirel"}}) + "\n" +
             ScriptRow({{Col::TalkNum, "7"}}) + "\n" + ScriptRow({{Col::TalkNum, "\"\""}}) + "\n" +
             ScriptRow({{Col::TalkNum, "9"}}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].talkNum, 7);
    EXPECT_EQ(lines[1].talkNum, 9);
    EXPECT_TRUE(errors.empty());
}

// Gives each column a value other than its default, so that a cell read into the wrong field
// shows. The choice columns are left out, because a jump action does not read them.
TEST_F(StoryScriptTest, EveryColumnGoesToItsField) {
    const auto lines = Read(Script({ScriptRow({
        {Col::TalkNum, "12"},
        {Col::ActorName, "Ombrine影"},
        {Col::LeftChara, "Ombrine影"},
        {Col::LeftPose, "Unique"},
        {Col::LeftFace, "怒"},
        {Col::CenterChara, "Maelo"},
        {Col::CenterPose, "Default_Reverse"},
        {Col::CenterFace, "哀"},
        {Col::RightChara, "Gorim"},
        {Col::RightPose, "Unique_Reverse"},
        {Col::RightFace, "狂"},
        {Col::TalkText, "<color=red>血</color>だ"},
        {Col::Action, "会話番号ジャンプ"},
        {Col::JumpNum, "4"},
        {Col::CheckFlag, "FLAG3"},
        {Col::Cutin, "Knife"},
        {Col::Effect, "C"},
        {Col::SE, "血の音"},
        {Col::BGM, "疑念"},
        {Col::Item, "1"},
        {Col::Place, "図書室-夜"},
        {Col::GotFlag, "FLAG9"},
        {Col::Map, "3"},
    })}));
    ASSERT_EQ(lines.size(), 1u);
    const StoryData& line = lines[0];
    EXPECT_EQ(line.talkNum, 12);
    // The same text gives None as a speaker but Ombrine_Shadow as the left character below: the
    // two columns are looked up differently. The name as written is kept in actorName.
    EXPECT_EQ(line.actor, Define::Chara::None);
    EXPECT_EQ(line.actorName, u"Ombrine影");
    // The arrays run left, centre, right.
    EXPECT_EQ(*line.chara,
              (yonkai::PerPosition<Define::Chara>{Define::Chara::Ombrine_Shadow,
                                                  Define::Chara::Maelo, Define::Chara::Gorim}));
    EXPECT_EQ(*line.pose, (yonkai::PerPosition<Define::Pose>{Define::Pose::Unique,
                                                             Define::Pose::Default_Reverse,
                                                             Define::Pose::Unique_Reverse}));
    EXPECT_EQ(*line.face, (yonkai::PerPosition<Define::Face>{Define::Face::Angry, Define::Face::Sad,
                                                             Define::Face::Crazy}));
    EXPECT_EQ(line.talkText, u"<color=red>血</color>だ");
    EXPECT_EQ(line.action, Define::Action::Jump);
    // Filled only because the action is a jump; under many other actions the cell would be ignored
    // and this would be 0.
    EXPECT_EQ(line.jumpNum, 4);
    EXPECT_EQ(line.checkFlag, u"FLAG3");
    EXPECT_EQ(line.cutin, u"Knife");
    EXPECT_EQ(line.effect, Define::Effect::C);
    EXPECT_EQ(line.se, yonkai::SoundEffect::Blood);
    EXPECT_EQ(line.bgm, yonkai::BgmTrack::Ginen);
    EXPECT_EQ(line.item, u"1");
    EXPECT_EQ(line.place, Define::Place::Library_N);
    EXPECT_EQ(line.gotFlag, u"FLAG9");
    EXPECT_EQ(line.map, 3);
    EXPECT_TRUE(errors.empty());
}

// The defaults are not all a None value: an empty Effect cell means A and an empty Place cell
// means Room_A. None of these empty cells is an error.
TEST_F(StoryScriptTest, EmptyCellsGiveEachTablesDefault) {
    const auto lines = Read(Script({ScriptRow({{Col::TalkNum, "1"}})}));
    ASSERT_EQ(lines.size(), 1u);
    const StoryData& line = lines[0];
    const StoryData fresh;
    EXPECT_EQ(line.actor, Define::Chara::None);
    // Compares the contents: the arrays read from empty cells must equal those of a StoryData that
    // was never filled.
    EXPECT_EQ(*line.chara, *fresh.chara);
    EXPECT_EQ(*line.pose, *fresh.pose);
    EXPECT_EQ(*line.face, *fresh.face);
    EXPECT_EQ((*line.chara)[0], Define::Chara::None);
    EXPECT_EQ((*line.pose)[1], Define::Pose::Default);
    EXPECT_EQ((*line.face)[2], Define::Face::Normal);
    EXPECT_EQ(line.action, Define::Action::None);
    EXPECT_EQ(line.effect, Define::Effect::A);
    EXPECT_EQ(line.se, yonkai::SoundEffect::None);
    EXPECT_EQ(line.bgm, yonkai::BgmTrack::None);
    EXPECT_EQ(line.place, Define::Place::Room_A);
    EXPECT_EQ(line.map, 0);
    EXPECT_TRUE(errors.empty());
}

// Every row fills all four choices, so a pair that is read though its action does not offer it
// would show up. For "選択肢3" the first three arrive as a, b, c with 11, 12, 13, while the fourth
// stays empty with 0.
TEST_F(StoryScriptTest, ChoiceColumnsAreReadOnlyAsFarAsTheActionsChoicesGo) {
    struct Case {
        std::string_view action;
        int choices;
    };
    const Case cases[] = {{"選択肢2", 2}, {"時間制選択肢2", 2}, {"選択肢3", 3}, {"選択肢4", 4},
                          {"全選択4", 4}, {"フェード", 0},      {"", 0}};
    for (const Case& c : cases) {
        const auto lines = Read(Script({ScriptRow({
            {Col::TalkNum, "1"},
            {Col::Action, c.action},
            {Col::ChoiceA, "a"},
            {Col::ChoiceJumpNumA, "11"},
            {Col::ChoiceB, "b"},
            {Col::ChoiceJumpNumB, "12"},
            {Col::ChoiceC, "c"},
            {Col::ChoiceJumpNumC, "13"},
            {Col::ChoiceD, "d"},
            {Col::ChoiceJumpNumD, "14"},
        })}));
        ASSERT_EQ(lines.size(), 1u);
        const StoryData& line = lines[0];
        const std::pair<std::u16string, int> read[] = {{line.choiceA, line.choiceJumpNumA},
                                                       {line.choiceB, line.choiceJumpNumB},
                                                       {line.choiceC, line.choiceJumpNumC},
                                                       {line.choiceD, line.choiceJumpNumD}};
        const std::u16string texts[] = {u"a", u"b", u"c", u"d"};
        for (int k = 0; k < 4; ++k) {
            // k runs from 0, so with three choices k = 2 is the last one read and expects 11 + 2 =
            // 13.
            const bool isRead = k < c.choices;
            EXPECT_EQ(read[k].first, isRead ? texts[k] : u"") << c.action << " choice " << k;
            EXPECT_EQ(read[k].second, isRead ? 11 + k : 0) << c.action << " choice " << k;
        }
    }
}

// The cell holds 5 in every row, so a result of 0 means that the column was not read. Choice
// actions differ here: "全選択4" and "時間制選択肢2" take a jump number besides their choices, but "選択肢2"
// does not.
TEST_F(StoryScriptTest, JumpNumIsReadOnlyForTheActionsThatTakeIt) {
    const std::pair<std::string_view, int> cases[] = {
        {"会話番号ジャンプ", 5},
        {"セクション遷移", 5},
        {"シーン遷移", 5},
        {"章遷移", 5},
        {"フラグチェック", 5},
        {"未探索チェック", 5},
        {"ワールドマップ再選択", 5},
        {"全選択4", 5},
        {"時間制選択肢2", 5},
        {"フェード", 0},
        {"ワールドマップ", 0},
        {"選択肢2", 0},
        {"", 0},
    };
    for (const auto& [action, jumpNum] : cases) {
        const auto lines = Read(
            Script({ScriptRow({{Col::TalkNum, "1"}, {Col::Action, action}, {Col::JumpNum, "5"}})}));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].jumpNum, jumpNum) << action;
    }
    // A column that is not read is not checked either (the choice lines
    // above did complain about their empty choice numbers).
    errors.clear();
    Read(Script(
        {ScriptRow({{Col::TalkNum, "1"}, {Col::Action, "フェード"}, {Col::JumpNum, "five"}})}));
    EXPECT_TRUE(errors.empty());
}

// Blanks and tabs around the number are ignored, and a negative number is accepted. An empty cell
// is 0 without an error, unlike an empty choice number, which is reported.
TEST_F(StoryScriptTest, TheMapColumnIsZeroWhenEmptyElseANumber) {
    const std::pair<std::string_view, int> cases[] = {{"", 0}, {"3", 3}, {" 8\t", 8}, {"-1", -1}};
    for (const auto& [cell, map] : cases) {
        const auto lines = Read(Script({ScriptRow({{Col::TalkNum, "1"}, {Col::Map, cell}})}));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].map, map) << cell;
    }
    EXPECT_TRUE(errors.empty());
}

// Copying a line copies the pointers, so a copy and its list entry look at the same arrays. That
// is sound only while the arrays cannot be written through either one, which the static_asserts
// enforce at compile time: dropping const from an element type breaks the build.
TEST_F(StoryScriptTest, ACopySharesItsUnchangeableArraysWithTheListEntry) {
    static_assert(std::is_const_v<decltype(StoryData::chara)::element_type>);
    static_assert(std::is_const_v<decltype(StoryData::pose)::element_type>);
    static_assert(std::is_const_v<decltype(StoryData::face)::element_type>);
    const auto lines = Read(Script({ScriptRow({{Col::TalkNum, "1"}, {Col::LeftChara, "Tirel"}}),
                                    ScriptRow({{Col::TalkNum, "2"}})}));
    ASSERT_EQ(lines.size(), 2u);
    const StoryData copy = lines[0];
    EXPECT_EQ(copy.chara.get(), lines[0].chara.get());
    EXPECT_EQ(copy.pose.get(), lines[0].pose.get());
    EXPECT_EQ(copy.face.get(), lines[0].face.get());
    EXPECT_NE(lines[0].chara.get(), lines[1].chara.get()) << "each line has arrays of its own";
}

TEST_F(StoryScriptTest, AShortRowReadsItsMissingCellsAsEmptyWithOneError) {
    const auto lines = Read("header\n\n5,Tirel,Tirel,Unique\n" + ScriptRow({{Col::TalkNum, "6"}}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].talkNum, 5);
    EXPECT_EQ(lines[0].actor, Define::Chara::Tirel);
    EXPECT_EQ((*lines[0].chara)[0], Define::Chara::Tirel);
    EXPECT_EQ((*lines[0].pose)[0], Define::Pose::Unique);
    EXPECT_EQ(lines[0].place, Define::Place::Room_A);
    EXPECT_EQ(lines[0].map, 0);
    EXPECT_EQ(lines[1].talkNum, 6);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("CSVdata/Test:3: ", 0), 0u) << errors[0];
}

// The row ends with its action, so all the choice columns are missing. Four empty choice numbers
// would otherwise bring four errors; here the one about the short row stands for them.
TEST_F(StoryScriptTest, AShortChoiceRowReportsOnlyThatItIsShort) {
    const auto lines = Read(Script({"1,Tirel,,,,,,,,,,text,選択肢4"}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].action, Define::Action::Choice4);
    EXPECT_EQ(lines[0].choiceJumpNumD, 0);
    EXPECT_EQ(errors.size(), 1u);
}

// Four kinds of bad number: a letter, 2147483648, which is one more than a 32-bit int can hold, an
// empty choice number, and a full-width digit. Each becomes 0 and the rest of the row is still
// read.
TEST_F(StoryScriptTest, ANumberCellThatIsNoIntegerReadsAsZeroWithOneErrorEach) {
    // The quoted text spans two lines, so the bad row begins on text line 4.
    const auto lines =
        Read(Script({ScriptRow({{Col::TalkNum, "1"}, {Col::TalkText, "\"two\nlines\""}}),
                     ScriptRow({{Col::TalkNum, "x"},
                                {Col::Action, "選択肢2"},
                                {Col::ChoiceJumpNumA, "2147483648"},
                                {Col::ChoiceJumpNumB, ""},
                                {Col::Map, "３"}})}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].talkNum, 0);
    EXPECT_EQ(lines[1].choiceJumpNumA, 0);
    EXPECT_EQ(lines[1].choiceJumpNumB, 0);
    EXPECT_EQ(lines[1].map, 0);
    ASSERT_EQ(errors.size(), 4u);
    // Errors are expected in this order, so it fixes the order in which the reader takes the
    // columns as well.
    const char* columns[] = {"(TalkNum)", "(ChoiceJumpNumA)", "(ChoiceJumpNumB)", "(Map)"};
    for (std::size_t i = 0; i < errors.size(); ++i) {
        EXPECT_EQ(errors[i].rfind("CSVdata/Test:4: ", 0), 0u) << errors[i];
        EXPECT_NE(errors[i].find(columns[i]), std::string::npos) << errors[i];
    }
}

// ScriptRow({}) starts with an empty first cell, and the text put in front fills it with a quoted
// space. Only a truly empty cell drops the row: this one stays, its number reads as 0 and one
// error is logged.
TEST_F(StoryScriptTest, ABlankFirstCellIsStillALine) {
    const auto lines = Read(Script({"\" \"" + ScriptRow({})}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].talkNum, 0);
    EXPECT_EQ(errors.size(), 1u) << "a space is no number";
}

}  // namespace

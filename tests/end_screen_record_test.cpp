// The end screen's lines beside the design's, laid out with a stand-in font
// (no window): ten rows numbered from 1 down to 10 as the player counts
// places, this game's row marked wherever it lands, and no mark when it is
// not among them; only what the table holds claimed of this game; the play
// again line in the form of the design's prompt.
#include "around_play/end_screen_record.h"
#include "game/end_screen_text.h"

#include "stand_in_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

const glm::vec2 kWindow(1920.0f, 1080.0f);
const char* const kPlaceNumbers[kBestScoresKept] = {" 1.", " 2.", " 3.", " 4.", " 5.",
                                                     " 6.", " 7.", " 8.", " 9.", "10."};

ScoreEntry game(int score) { return {score, "2026-12-16T19:30:05Z", 93.5f, 12, 57.5f, ""}; }

struct TableCase {
    const char* name;
    int others;  // earlier games in the table, scored 1000, 900, 800 and so on
    int score;   // this game's
    int place;   // where it lands, -1 for not among the best
};

void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

const TableCase kTables[] = {
    {"first", kBestScoresKept - 1, 2000, 0},
    {"last", kBestScoresKept - 1, 50, kBestScoresKept - 1},
    {"not_among_the_best", kBestScoresKept, 50, -1},
};

GameRecord recordOf(const TableCase& c)
{
    GameRecord record;
    record.entry = game(c.score);
    for (int i = 0; i < c.others; ++i) record.table.push_back(game(1000 - 100 * i));
    record.place = placeEntry(record.table, record.entry);
    return record;
}

// The table's rows as laid out, top down: everything below its title and
// its header row.
std::vector<ScreenText> tableRows(const std::vector<ScreenText>& texts)
{
    const auto title = std::find_if(texts.begin(), texts.end(),
                                    [](const ScreenText& t) { return t.text == "Best games"; });
    if (texts.end() - title < 2) return {};
    return std::vector<ScreenText>(title + 2, texts.end());
}

class BestGamesTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(BestGamesTable, NumbersItsRowsFrom1To10TopDownAndMarksThisGame)
{
    const GameRecord record = recordOf(GetParam());
    ASSERT_EQ(record.place, GetParam().place);
    const std::vector<ScreenText> rows = tableRows(endScreenRecordTextsFor(standInFont(), kWindow, record, {}));
    ASSERT_EQ(rows.size(), std::size_t(kBestScoresKept));
    for (int i = 0; i < kBestScoresKept; ++i) {
        const std::string& row = rows[i].text;
        EXPECT_EQ(row.substr(1, 3), kPlaceNumbers[i]) << '"' << row << '"';
        EXPECT_EQ(row[0], i == record.place ? '>' : ' ') << '"' << row << '"';
        if (i > 0) {
            EXPECT_LT(rows[i].y, rows[i - 1].y) << '"' << row << "\" is not below the row before";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Places, BestGamesTable, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

// The line below the design's prompt has the prompt's form ("Press Esc to
// Exit."): a capital after "to", a full stop.
TEST(EndScreenPlayAgain, TakesTheFormOfTheDesignsPrompt)
{
    for (const bool pad : {false, true}) {
        const std::vector<ScreenText> texts = endScreenRecordTextsFor(standInFont(), kWindow, recordOf(kTables[0]), {}, pad);
        EXPECT_EQ(texts.at(0).text, pad ? "Press Enter or A to Play again." : "Press Enter to Play again.");
    }
}

// What the left column and the table claim of this game: "New best!" only
// for a game that tops the table, nothing for a game that scored nothing,
// and a game that could not be saved is in no row, with a line that says so
// above the table.
struct ClaimCase {
    const char* name;
    int others;            // as in TableCase
    int score;
    const char* notSaved;  // why the table could not be written, or empty
    bool newBest;
};

void PrintTo(const ClaimCase& c, std::ostream* out) { *out << c.name; }

const ClaimCase kClaims[] = {
    {"a_new_best", kBestScoresKept - 1, 2000, "", true},
    {"no_score_on_an_empty_table", 0, 0, "", false},
    {"not_saved", kBestScoresKept - 1, 2000, "No space left on device", false},
};

class EndScreenClaims : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(EndScreenClaims, AreWhatTheTableHolds)
{
    const ClaimCase& c = GetParam();
    GameRecord record = recordOf({c.name, c.others, c.score, 0});
    if (*c.notSaved) {  // the table as it stays, without this game
        record.table.erase(record.table.begin() + record.place);
        record.place = -1;
        record.notSaved = c.notSaved;
    }
    const std::vector<ScreenText> texts = endScreenRecordTextsFor(standInFont(), kWindow, record, {});
    const auto shown = [&](const std::string& line) {
        return std::find_if(texts.begin(), texts.end(), [&](const ScreenText& t) { return t.text == line; });
    };
    EXPECT_EQ(shown("New best!") != texts.end(), c.newBest);
    for (const ScreenText& row : tableRows(texts)) {
        if (!c.newBest) {
            EXPECT_NE(row.text.substr(0, 1), ">") << '"' << row.text << "\" claims this game";
        }
    }
    const auto notice = shown(std::string("This game was not saved (") + c.notSaved + ")");
    ASSERT_EQ(notice != texts.end(), !record.notSaved.empty());
    if (notice != texts.end()) {
        EXPECT_GT(notice->y, shown("Best games")->y) << "above the table";
    }
}

INSTANTIATE_TEST_SUITE_P(Games, EndScreenClaims, ::testing::ValuesIn(kClaims),
                         [](const auto& info) { return std::string(info.param.name); });

// The score board's line under the record, whatever the board said, inside
// the smallest and a large window and clear of every other line, a full
// table with its replay line among them.
struct BoardLineCase {
    const char* name;
    const char* line;
};

void PrintTo(const BoardLineCase& c, std::ostream* out) { *out << c.name; }

const BoardLineCase kBoardLines[] = {
    {"sending", "Sending to the board..."},
    {"ranked", "World rank 12345 of 67890"},
    {"ranked_a_personal_best", "World rank 12345 of 67890 - New personal best"},
    {"refused_a_copy",
     "The board refused this run: the same game, second by second, is already on the board (run 123456)"},
    {"refused_out_of_step", "The board refused this run: out of step with the game's rules"},
    {"queued", "Queued: the board cannot be reached"},
};

bool overlap(const InkBox& a, const InkBox& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class EndScreenBoardLine : public ::testing::TestWithParam<BoardLineCase> {};

TEST_P(EndScreenBoardLine, LiesInsideTheWindowClearOfTheOtherLines)
{
    GameRecord record = recordOf(kTables[1]);
    record.replay = "best-20261216-193005.dem";
    for (const glm::vec2 window : {glm::vec2(640.0f, 360.0f), glm::vec2(1920.0f, 1080.0f)}) {
        const GlyphMap font = standInFontOfHeight(textPixelHeight(window.x, window.y));
        const auto designed = endScreenTextsFor(font, window, endScreenScoreLine(1230));
        std::vector<ScreenText> others(designed.begin(), designed.end());
        const std::vector<ScreenText> record_lines = endScreenRecordTextsFor(font, window, record, others);
        others.insert(others.end(), record_lines.begin(), record_lines.end());
        const ScreenText board = endScreenBoardTextFor(font, window, GetParam().line);
        const InkBox ink = inkBox(font, board.text, board.x, board.y, board.scale);
        EXPECT_GE(ink.min.x, 0.0f) << window.x;
        EXPECT_GE(ink.min.y, 0.0f) << window.x;
        EXPECT_LE(ink.max.x, window.x) << window.x;
        for (const ScreenText& other : others)
            EXPECT_FALSE(overlap(ink, inkBox(font, other.text, other.x, other.y, other.scale)))
                << window.x << " x " << window.y << ": over \"" << other.text << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, EndScreenBoardLine, ::testing::ValuesIn(kBoardLines),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

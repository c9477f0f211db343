// The end screen's table of the best games, laid out with a stand-in font (no
// window): ten rows numbered from 1 down to 10 as the player counts places,
// this game's row marked wherever it lands, and no mark when it is not among
// them.
#include "around_play/end_screen_record.h"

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

}  // namespace

// Each best game keeps its replay beside the table while it is among the
// best, and the replay goes when the game leaves the table. Older tables
// without replays still load; a name the game does not give is never touched;
// a full disk costs the replay, never the game's place.
#include "around_play/best_replays.h"
#include "around_play/best_scores.h"

#include "small_disk.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

ScoreEntry game(int score, int second)
{
    return {score, "2026-12-16T19:30:" + std::string(second < 10 ? "0" : "") + std::to_string(second) + "Z", 93.5f,
            score / 10, 57.5f, ""};
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

RecordedScores recordQuietly(const std::string& path, const ScoreEntry& entry, const std::string& replay,
                             std::string* printed = nullptr)
{
    ::testing::internal::CaptureStdout();
    const RecordedScores recorded = recordScore(path, entry, replay);
    const std::string out = ::testing::internal::GetCapturedStdout();
    if (printed) *printed = out;
    return recorded;
}

TEST(BestReplays, KeptWhileAmongTheBestAndGoneWhenTheGameLeaves)
{
    const TempDir dir;
    const std::string table = dir.file("best-scores.txt");
    const std::string recording = dir.write("last.dem", "a recorded game");
    for (int i = 0; i < kBestScoresKept; ++i) recordQuietly(table, game(100 * (i + 1), i), recording);

    RecordedScores r = recordQuietly(table, game(50, 20), recording);
    EXPECT_EQ(r.place, -1);
    EXPECT_FALSE(exists(dir.file("best-20261216-193020.dem"))) << "a game not among the best keeps no replay";

    const std::string lowest = r.table.back().replay;
    EXPECT_EQ(lowest, "best-20261216-193000.dem");
    r = recordQuietly(table, game(5000, 30), recording);
    ASSERT_EQ(r.place, 0);
    EXPECT_EQ(r.table[0].replay, "best-20261216-193030.dem");
    EXPECT_EQ(readFile(dir.file(r.table[0].replay)), "a recorded game");
    EXPECT_FALSE(exists(dir.file(lowest))) << "the game that left took its replay";
    for (const ScoreEntry& e : parseScores(readFile(table)).entries) {
        EXPECT_FALSE(e.replay.empty()) << e.score;
        EXPECT_TRUE(exists(dir.file(e.replay))) << e.replay;
    }
}

// Two games ending in the same second, in two instances of the game.
TEST(BestReplays, GamesEndingInTheSameSecondKeepOneEach)
{
    const TempDir dir;
    const std::string table = dir.file("best-scores.txt");
    const std::string recording = dir.write("last.dem", "a recorded game");
    const RecordedScores a = recordQuietly(table, game(300, 5), recording);
    const RecordedScores b = recordQuietly(table, game(200, 5), recording);
    EXPECT_EQ(a.table[0].replay, "best-20261216-193005.dem");
    EXPECT_EQ(b.table[1].replay, "best-20261216-193005-2.dem");
}

// A link to nothing under a replay's name counts as taken: the replay takes
// the next name, and nothing is made where the link points.
TEST(BestReplays, ALinkUnderAReplaysNameIsPassedOver)
{
    const TempDir dir;
    const std::string table = dir.file("best-scores.txt");
    const std::string recording = dir.write("last.dem", "a recorded game");
    ASSERT_EQ(symlink(dir.file("elsewhere").c_str(), dir.file("best-20261216-193005.dem").c_str()), 0);
    std::string printed;
    const RecordedScores r = recordQuietly(table, game(300, 5), recording, &printed);
    EXPECT_EQ(printed, "");
    EXPECT_EQ(r.table[0].replay, "best-20261216-193005-2.dem");
    EXPECT_FALSE(exists(dir.file("elsewhere")));
}

TEST(BestReplays, OlderTablesLoadAndOnlyTheGamesOwnNamesAreTouched)
{
    const TempDir dir;
    const std::string table = dir.write("best-scores.txt",
                                        "700 2026-12-01T10:00:00Z 90.0 70 50.0\n"
                                        "600 2026-12-02T10:00:00Z 80.0 60 50.0 ../notes.dem\n"
                                        "500 2026-12-03T10:00:00Z 70.0 50 50.0 best-20261203-100000.dem\n");
    const std::string notes = dir.write("notes.dem", "the player's own");
    const ParsedScores parsed = parseScores(readFile(table));
    ASSERT_EQ(parsed.entries.size(), 2u);
    EXPECT_EQ(parsed.entries[0].replay, "");
    EXPECT_EQ(parsed.entries[1].replay, "best-20261203-100000.dem");
    EXPECT_EQ(parsed.damaged.size(), 1u) << "a replay named outside the game's own names";

    dropReplays(dir.path(), {"../notes.dem", "notes.dem", "best-scores.txt"});
    EXPECT_EQ(readFile(notes), "the player's own");
    EXPECT_TRUE(exists(table));
    EXPECT_FALSE(replayNameAllowed("best-/..dem"));
    EXPECT_TRUE(replayNameAllowed("best-20261203-100000-2.dem"));
}

// A line the game cannot read may name a replay of the player's: the line
// stays in the table's file and its replay on the disk.
TEST(BestReplays, ADamagedLinesReplayStaysNamedAndOnTheDisk)
{
    const TempDir dir;
    const std::string damaged = "600 2026-12-04T10:00:00Z 5O.0 60 40.0 best-20261204-100000.dem";
    const std::string table = dir.write("best-scores.txt", damaged + "\n");
    const std::string replay = dir.write("best-20261204-100000.dem", "the player's game");
    const std::string recording = dir.write("last.dem", "a recorded game");
    for (int i = 0; i < kBestScoresKept + 1; ++i) recordQuietly(table, game(100 * (i + 1), i), recording);
    EXPECT_EQ(readFile(replay), "the player's game");
    const ParsedScores parsed = parseScores(readFile(table));
    ASSERT_EQ(parsed.damaged.size(), 1u);
    EXPECT_EQ(parsed.damaged[0].text, damaged);
    EXPECT_EQ(parsed.entries.size(), std::size_t(kBestScoresKept));
}

// A game that scored nothing is no best game: no place, no row, no replay.
// The 0-point rows an older table holds leave it at the next best game, and
// their replays with them, as any game's that leaves the table.
TEST(BestReplays, AGameWithoutAScoreIsNoBestGame)
{
    const TempDir dir;
    const std::string table = dir.file("best-scores.txt");
    const std::string recording = dir.write("last.dem", "a recorded game");
    for (int i = 0; i < kBestScoresKept; ++i) {
        const RecordedScores r = recordQuietly(table, game(0, i), recording);
        EXPECT_EQ(r.place, -1);
        EXPECT_TRUE(r.table.empty()) << r.table.size() << " rows";
    }
    EXPECT_FALSE(exists(dir.file("best-20261216-193000.dem"))) << "a replay kept";

    dir.write("best-scores.txt", "0 2026-12-01T10:00:00Z 10.0 0 0.0 best-20261201-100000.dem\n");
    const std::string older = dir.write("best-20261201-100000.dem", "an older game");
    const RecordedScores r = recordQuietly(table, game(10, 1), recording);
    EXPECT_EQ(r.place, 0);
    ASSERT_EQ(r.table.size(), 1u);
    EXPECT_EQ(parseScores(readFile(table)).entries, r.table);
    EXPECT_FALSE(exists(older));
}

// The table fits, the replay does not: one line, and the game keeps its place.
TEST(BestReplays, AFullDiskCostsTheReplayNotTheGame)
{
    const TempDir dir;
    const SmallDisk smallDisk(dir);
    if (!smallDisk.unavailable().empty()) GTEST_SKIP() << smallDisk.unavailable();
    const std::string& disk = smallDisk.path();
    const std::string table = smallDisk.file("best-scores.txt");
    const std::string recording = dir.write("last.dem", std::string(64 * 1024, 'd'));
    std::string printed;
    const RecordedScores r = recordQuietly(table, game(900, 1), recording, &printed);
    const std::string written = readFile(table);
    const bool listed = system(("ls -A " + disk + " > " + dir.file("listing")).c_str()) == 0;
    EXPECT_EQ(printed.rfind("Best scores: cannot keep this game's replay in '" + disk + "' (", 0), 0u) << printed;
    EXPECT_NE(printed.find("); the game is among the best without it\n"), std::string::npos) << printed;
    EXPECT_EQ(printed.find('\n'), printed.size() - 1) << "one line: " << printed;
    ASSERT_EQ(r.place, 0);
    EXPECT_EQ(r.table[0].replay, "");
    EXPECT_EQ(parseScores(written).entries.size(), 1u) << "the game is in the table";
    ASSERT_TRUE(listed);
    EXPECT_EQ(readFile(dir.file("listing")), "best-scores.txt\nbest-scores.txt.lock\n") << "nothing half-written";
}

}  // namespace

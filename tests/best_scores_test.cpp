// The best games' file: entries in their rank and ten at most; damaged files
// (cut, random bytes, a folder, numbers out of range) reported in one line
// with their good entries read and their damaged lines kept; a full disk
// that keeps the old table; a new table that reaches the disk before it
// replaces the old; and two games ending at once that both get in.
#include "around_play/best_scores.h"
#include "engine/whole_file.h"

#include "small_disk.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace {

ScoreEntry entry(int score, const char* date = "2026-12-16T19:30:05Z", int plates = 0)
{
    return {score, date, 93.5f, plates, 57.5f, ""};
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<int> scoresOf(const std::vector<ScoreEntry>& table)
{
    std::vector<int> scores;
    for (const ScoreEntry& e : table) scores.push_back(e.score);
    return scores;
}

// Recording into `path`, with what it printed.
RecordedScores recordCapturing(const std::string& path, const ScoreEntry& e, std::string& printed)
{
    ::testing::internal::CaptureStdout();
    const RecordedScores recorded = recordScore(path, e);
    printed = ::testing::internal::GetCapturedStdout();
    return recorded;
}

TEST(BestScores, TheBestTenInRankAndTheGameMarkedWhereItLands)
{
    TempDir dir;
    const std::string path = dir.file("best-scores.txt");
    std::string printed;
    for (int score : {300, 900, 100, 700, 500, 200, 800, 400, 600, 1000})
        recordCapturing(path, entry(score), printed);
    EXPECT_EQ(printed, "");
    RecordedScores r = recordCapturing(path, entry(650), printed);
    EXPECT_EQ(scoresOf(r.table), (std::vector<int>{1000, 900, 800, 700, 650, 600, 500, 400, 300, 200}));
    EXPECT_EQ(r.place, 4);
    // Equal scores: the earlier game ranks first.
    r = recordCapturing(path, entry(650, "2026-12-15T10:00:00Z"), printed);
    EXPECT_EQ(r.place, 4);
    EXPECT_EQ(r.table[5].date, "2026-12-16T19:30:05Z");
    EXPECT_EQ(recordCapturing(path, entry(150), printed).place, -1) << "not among the ten";
    EXPECT_EQ(parseScores(readFile(path)).entries, recordCapturing(path, entry(0), printed).table);
}

struct DamageCase {
    const char* name;
    std::string file;  // the table's file as found
    std::vector<int> kept;
    const char* printed;  // "{path}" for the file's path
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

std::string randomBytes()
{
    std::mt19937 random(7);
    std::string bytes(300, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    return bytes;
}

// The lines of a table's text that are no game, as the game found them.
std::vector<std::string> damagedTexts(const std::string& text)
{
    std::vector<std::string> texts;
    for (const DamagedLine& line : parseScores(text).damaged) texts.push_back(line.text);
    return texts;
}

const std::string kGood = "900 2026-12-01T10:00:00Z 60.0 90 50.0\n800 2026-12-02T10:00:00Z 50.0 80 40.0\n"
                          "700 2026-12-03T10:00:00Z 40.0 70 30.0\n";

const DamageCase kDamage[] = {
    {"cut_in_a_line", kGood + "600 2026-12-04T1", {900, 800, 700, 650},
     "Best scores: line 4 of '{path}' is not a game; it is kept as it was, and the games that are were read\n"},
    {"random_bytes", randomBytes(), {650},
     "Best scores: line"},  // as many lines as the bytes make
    {"numbers_out_of_range",
     kGood + "-5 2026-12-04T10:00:00Z 1.0 1 1.0\n5 2026-12-04T10:00:00Z nan 1 1.0\n"
             "5 2026-12-04T10:00:00Z 1.0 1 101\n99999999999 2026-12-04T10:00:00Z 1.0 1 1.0\n"
             "5 2026-13-04X10:00:00Z 1.0 1 1.0\n5 2026-12-04T10:00:00Z 1.0 1 1.0 extra\n",
     {900, 800, 700, 650},
     "Best scores: lines 4, 5, 6, 7, 8 and 9 of '{path}' are not games; they are kept as they were, and the games "
     "that are were read\n"},
    {"more_than_are_named", kGood + "x\nx\nx\nx\nx\nx\nx\nx\nx\nx\nx\nx\n", {900, 800, 700, 650},
     "Best scores: lines 4, 5, 6, 7, 8, 9, 10, 11 and 4 more of '{path}' are not games; they are kept as they were, "
     "and the games that are were read\n"},
    {"empty", "", {650}, ""},
    {"header_only", "# Mudfray's ten best games\n\n", {650}, ""},
};

class DamagedScores : public ::testing::TestWithParam<DamageCase> {};

// Each damaged line is named, and kept as it was: it may name a replay of
// the player's that the game could not read.
TEST_P(DamagedScores, AreNamedInOneLineAndKeptAsTheyWereBesideTheGoodEntries)
{
    TempDir dir;
    const std::string path = dir.write("best-scores.txt", GetParam().file);
    std::string printed;
    const RecordedScores r = recordCapturing(path, entry(650), printed);
    std::string expected = GetParam().printed;
    if (expected.find("{path}") != std::string::npos) expected.replace(expected.find("{path}"), 6, path);
    if (!expected.empty() && expected.back() != '\n') {
        EXPECT_EQ(printed.rfind(expected, 0), 0u) << printed;
    } else {
        EXPECT_EQ(printed, expected);
    }
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), expected.empty() ? 0 : 1);
    EXPECT_EQ(scoresOf(r.table), GetParam().kept);
    const std::string after = readFile(path);
    EXPECT_EQ(scoresOf(parseScores(after).entries), GetParam().kept) << "the file holds the table";
    EXPECT_EQ(damagedTexts(after), damagedTexts(GetParam().file)) << "the damaged lines are still there";
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedScores, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder where the file should be may be the player's: it is reported and
// left alone, and the game is not kept, nor shown as kept.
TEST(BestScores, AFolderInThePlaceOfTheFileIsLeftAlone)
{
    TempDir dir;
    dir.write("best-scores.txt/mine", "the player's");
    const std::string path = dir.file("best-scores.txt");
    std::string printed;
    const RecordedScores r = recordCapturing(path, entry(650), printed);
    EXPECT_EQ(printed, "Best scores: cannot read '" + path + "' (not a file); this game is not kept\n");
    EXPECT_EQ(scoresOf(r.table), (std::vector<int>{})) << "no table is shown as if it held the game";
    EXPECT_EQ(r.place, -1);
    EXPECT_EQ(r.notSaved, "not a file");
    EXPECT_EQ(readFile(dir.file("best-scores.txt/mine")), "the player's");
}

// On a full disk the new table cannot be written: the old one stays whole,
// one line says so, the table shown is the one that stays, with why the game
// is not in it, and nothing half-written is left behind.
TEST(BestScores, AFullDiskKeepsTheOldTable)
{
    TempDir dir;
    const SmallDisk disk(dir);
    if (!disk.unavailable().empty()) GTEST_SKIP() << disk.unavailable();
    const std::string path = disk.file("best-scores.txt");
    std::string printed;
    recordCapturing(path, entry(900), printed);
    const std::string before = readFile(path);
    disk.fill();
    const RecordedScores r = recordCapturing(path, entry(950), printed);
    const std::string after = readFile(path);
    const bool listed = system(("ls " + disk.path() + " > " + dir.file("listing")).c_str()) == 0;
    EXPECT_EQ(printed.rfind("Best scores: cannot write '" + path + "' (", 0), 0u) << printed;
    EXPECT_NE(printed.find("); the table stays as it was\n"), std::string::npos) << printed;
    EXPECT_EQ(after, before);
    EXPECT_EQ(scoresOf(r.table), (std::vector<int>{900})) << "the table as it stays";
    EXPECT_EQ(r.place, -1);
    EXPECT_EQ(r.notSaved, "No space left on device");
    ASSERT_TRUE(listed);
    EXPECT_EQ(readFile(dir.file("listing")), "best-scores.txt\nbest-scores.txt.lock\nfiller\n");
}

// Links beside the table are never followed: a lock that is a link to
// nothing makes nothing where it points, and a link planted under the new
// table's name keeps the file it names as it was; the game is kept all the
// same, with one line for the lock.
TEST(BestScores, LinksPlantedBesideTheTableAreNotFollowed)
{
    TempDir dir;
    const std::string path = dir.file("best-scores.txt");
    const std::string victim = dir.write("victim", "the player's");
    std::filesystem::create_symlink(dir.file("elsewhere"), path + ".lock");
    std::filesystem::create_symlink(victim, path + ".new." + std::to_string(getpid()));
    std::string printed;
    const RecordedScores r = recordCapturing(path, entry(650), printed);
    EXPECT_EQ(printed, "Best scores: '" + path + ".lock' is a link, not a lock; the table is written without it\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("elsewhere"))) << "made where the lock's link points";
    EXPECT_EQ(readFile(victim), "the player's");
    EXPECT_EQ(r.place, 0);
    EXPECT_EQ(scoresOf(parseScores(readFile(path)).entries), (std::vector<int>{650}));
}

// A table kept as a link (into a dotfiles folder) stays a link, and the file
// it names gets each game.
TEST(BestScores, ATableKeptAsALinkStaysALinkAndTheFileItNamesGetsTheGames)
{
    TempDir dir;
    const std::string kept = dir.write("dotfiles/scores.txt", "");
    const std::string path = dir.file("best-scores.txt");
    std::filesystem::create_symlink("dotfiles/scores.txt", path);
    std::string printed;
    recordCapturing(path, entry(650), printed);
    recordCapturing(path, entry(700), printed);
    EXPECT_EQ(printed, "");
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(scoresOf(parseScores(readFile(kept)).entries), (std::vector<int>{700, 650}));
}

// What the table's writer synced, in order: the name each synced descriptor
// had at that moment. A file synced after its rename shows the table's own
// name, not the new file's.
std::vector<std::string> synced;

int recordingSync(int fd)
{
    char name[PATH_MAX] = {};
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), name, sizeof name - 1);
    synced.push_back(length > 0 ? std::string(name, std::size_t(length)) : "?");
    return fsync(fd);
}

// A power cut just after a game must leave either table whole: the new file is
// on the disk before it takes the table's name, and the folder that records
// the new name after.
TEST(BestScores, TheNewFileIsSyncedBeforeItsRenameAndTheFolderAfter)
{
    TempDir dir;
    char* real = realpath(dir.path().c_str(), nullptr);
    ASSERT_NE(real, nullptr);
    const std::string folder = real;
    std::free(real);
    const std::string path = folder + "/best-scores.txt";
    synced.clear();
    wholeFileSync = recordingSync;
    recordScore(path, entry(500));
    wholeFileSync = fsync;
    EXPECT_EQ(synced, (std::vector<std::string>{path + ".new." + std::to_string(getpid()), folder}));
    EXPECT_EQ(scoresOf(parseScores(readFile(path)).entries), (std::vector<int>{500}));
}

// Two games ending at the same moment, in two processes: both are kept.
TEST(BestScores, TwoGamesEndingAtOnceAreBothKept)
{
    TempDir dir;
    const std::string path = dir.file("best-scores.txt");
    for (int round = 0; round < 20; ++round) {
        pid_t children[2];
        for (int i = 0; i < 2; ++i) {
            children[i] = fork();
            if (children[i] == 0) {
                recordScore(path, entry(1000 * round + i + 1));
                _exit(0);
            }
        }
        for (pid_t child : children) waitpid(child, nullptr, 0);
        const std::vector<int> scores = scoresOf(parseScores(readFile(path)).entries);
        EXPECT_NE(std::find(scores.begin(), scores.end(), 1000 * round + 1), scores.end()) << "round " << round;
        EXPECT_NE(std::find(scores.begin(), scores.end(), 1000 * round + 2), scores.end()) << "round " << round;
    }
}

TEST(BestScores, TheSummaryAndTheEntryOfAGame)
{
    const ScoreEntry e = scoreEntryNow(1230, 93.44f, 123, 200);
    EXPECT_FLOAT_EQ(e.accuracy, 61.5f);
    EXPECT_EQ(e.date.size(), 20u);
    EXPECT_EQ(parseScores(formatScores({e})).entries.size(), 1u);
    EXPECT_EQ(scoreEntryNow(0, 1.0f, 0, 0).accuracy, 0.0f) << "no shot, no accuracy";
}

}  // namespace

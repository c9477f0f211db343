#include "around_play/best_scores.h"
#include "board_client/board_answers.h"
#include "board_client/board_client.h"
#include "board_client/board_key.h"
#include "board_client/board_outbox.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// A board's answer to a sent run, and what the game makes of it.
struct RunAnswerCase {
    const char* name;
    long status;
    const char* body;
    const char* endScreen;
    const char* output;
};

void PrintTo(const RunAnswerCase& c, std::ostream* out) { *out << c.name; }

const RunAnswerCase kRunAnswers[] = {
    {"listed", 201, R"j({"id":7,"score":1230,"rank":12,"of":340})j", "World rank 12 of 340", "Board: rank 12 of 340"},
    {"refused_with_its_words", 422, R"j({"error":"out of step at second 3","reason":"out_of_step"})j",
     "The board refused this run: out of step with the game's rules", "Board: refused (out_of_step)"},
    {"refused_a_copy", 422, R"j({"error":"already on the board (run 4)","reason":"copy"})j",
     "The board refused this run: the same game is already on the board", "Board: refused (copy)"},
    {"refused_for_a_reason_the_game_does_not_know", 422, R"j({"error":"the keeper said no","reason":"kept_out"})j",
     "The board refused this run: the keeper said no", "Board: refused (kept_out)"},
    {"not_reached", 0, "", "Queued: the board cannot be reached", "Board: queued"},
    {"busy", 503, R"j({"error":"the verifiers are busy: try again","reason":"busy"})j",
     "Queued: the board cannot be reached", "Board: queued"},
    {"not_a_players_key", 401, R"j({"error":"no key","reason":"unauthorized"})j", "Queued: the board cannot be reached",
     "Board: queued"},
    {"created_without_a_rank", 201, "<html>", "Queued: the board cannot be reached", "Board: queued"},
};

class RunAnswer : public ::testing::TestWithParam<RunAnswerCase> {};

TEST_P(RunAnswer, InTheEndScreensAndTheScriptsWords)
{
    const RunResult result = runResultOf({GetParam().status, GetParam().body, ""});
    EXPECT_EQ(endScreenBoardLine(result), GetParam().endScreen);
    EXPECT_EQ(boardOutputLine(result), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunAnswer, ::testing::ValuesIn(kRunAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

// A listed run against the player's other runs.
struct PersonalBestCase {
    const char* name;
    const char* runs;  // the player's, as GET players/NAME lists them; this run is id 7
    bool best;
};

void PrintTo(const PersonalBestCase& c, std::ostream* out) { *out << c.name; }

const PersonalBestCase kPersonalBests[] = {
    {"the_first_run", R"j([{"id":7,"score":10}])j", true},
    {"above_every_other", R"j([{"id":3,"score":900},{"id":7,"score":901}])j", true},
    {"below_an_earlier", R"j([{"id":3,"score":900},{"id":7,"score":899}])j", false},
    {"level_with_an_earlier", R"j([{"id":3,"score":900},{"id":7,"score":900}])j", false},
    {"not_among_them", R"j([{"id":3,"score":900}])j", false},
};

class PersonalBest : public ::testing::TestWithParam<PersonalBestCase> {};

TEST_P(PersonalBest, OnlyAboveEveryOtherRunOfThePlayers)
{
    const std::string body = std::string(R"j({"id":1,"name":"Ada","runs":)j") + GetParam().runs + "}";
    EXPECT_EQ(isPersonalBest({200, body, ""}, 7), GetParam().best);
}

INSTANTIATE_TEST_SUITE_P(Cases, PersonalBest, ::testing::ValuesIn(kPersonalBests),
                         [](const auto& info) { return std::string(info.param.name); });

// The board's list of twelve players' bests, as the page gets it.
std::string listOfTwelve()
{
    std::string runs;
    for (int i = 1; i <= 12; ++i)
        runs += std::string(i > 1 ? "," : "") + "{\"id\":" + std::to_string(100 + i) + ",\"player\":\"P" +
                std::to_string(i) + "\",\"score\":" + std::to_string(2000 - i) + ",\"seconds\":61.5,\"rank\":" +
                std::to_string(i) + "}";
    return "{\"total\":12,\"runs\":[" + runs + "]}";
}

TEST(BoardTable, TheTopTenAndThePlayersOwnRankBelowThem)
{
    BoardPageView view;
    fillBoardTable({200, listOfTwelve(), ""}, "P11", view);
    ASSERT_EQ(view.table, BoardPageView::Table::Shown);
    ASSERT_EQ(view.rows.size(), 10u);
    EXPECT_EQ(view.rows.front().player, "P1");
    EXPECT_EQ(view.rows.back().rank, 10);
    EXPECT_EQ(view.rows.back().runId, 110);
    EXPECT_EQ(view.rows.back().score, 1990);
    EXPECT_EQ(view.rows.back().seconds, 61.5);
    EXPECT_EQ(view.ownRankLine, "Your best: rank 11 of 12");
}

struct TableFailureCase {
    const char* name;
    long status;
    const char* body;
    const char* line;
};

void PrintTo(const TableFailureCase& c, std::ostream* out) { *out << c.name; }

const TableFailureCase kTableFailures[] = {
    {"not_reached", 0, "", "The board cannot be reached"},
    {"an_error", 500, R"j({"error":"the board could not do it"})j", "The board did not send its table (500)"},
    {"no_list", 200, "<html>", "The board did not send its table (200)"},
};

class BoardTableFailure : public ::testing::TestWithParam<TableFailureCase> {};

TEST_P(BoardTableFailure, IsOneLineAndNoRows)
{
    BoardPageView view;
    view.rows.resize(3);
    fillBoardTable({GetParam().status, GetParam().body, ""}, "P1", view);
    EXPECT_EQ(view.table, BoardPageView::Table::Failed);
    EXPECT_EQ(view.tableLine, GetParam().line);
    EXPECT_TRUE(view.rows.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardTableFailure, ::testing::ValuesIn(kTableFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// The player's files in a folder of the test's.
class PlayersFolder : public ::testing::Test {
protected:
    void SetUp() override { bestScoresFile = dir.file("best-scores.txt"); }
    void TearDown() override { bestScoresFile = kBestScoresPath; }
    TempDir dir;
};

TEST_F(PlayersFolder, TheKeyIsKeptBesideTheBestGamesForThePlayerAlone)
{
    std::string reason;
    ASSERT_TRUE(saveBoardKey("0123abcd", reason)) << reason;
    EXPECT_EQ(boardKeyFile(), dir.file("board-key.txt"));
    struct stat info {};
    ASSERT_EQ(stat(boardKeyFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(readBoardKey(), "0123abcd");
    ASSERT_TRUE(saveBoardKey("ffff", reason)) << reason;
    EXPECT_EQ(readBoardKey(), "ffff") << "a new join replaces the key";
}

TEST_F(PlayersFolder, TheOutboxKeepsRunsInTheOrderPlayedUntilTakenOut)
{
    const std::string demo = dir.write("last.dem", "first");
    std::string reason;
    const std::string first = putInOutbox(demo, reason);
    dir.write("last.dem", "second");
    const std::string second = putInOutbox(demo, reason);
    ASSERT_FALSE(second.empty()) << reason;
    EXPECT_EQ(outboxRuns(), (std::vector<std::string>{first, second}));
    takeOutOfOutbox(first);
    EXPECT_EQ(outboxRuns(), (std::vector<std::string>{second}));
    EXPECT_EQ(putInOutbox(dir.file("none.dem"), reason), "") << "no recording, nothing queued";
}

// A mudfray-board of the test's own on a free loopback port.
class RealBoard : public PlayersFolder {
protected:
    void SetUp() override
    {
        PlayersFolder::SetUp();
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        const std::string board = std::string(MUDFRAY_BUILD_DIR) + "/mudfray-board";
        const std::string database = dir.file("board.sqlite");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            freopen("/dev/null", "w", stderr);
            execl(board.c_str(), board.c_str(), "--listen", "127.0.0.1:0", "--database", database.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        std::string line;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        close(out[0]);
        const std::size_t colon = line.rfind(':');
        ASSERT_NE(colon, std::string::npos) << "the board did not start: " << line;
        url = "http://127.0.0.1:" + std::to_string(std::stoi(line.substr(colon + 1)));
    }
    void TearDown() override
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        PlayersFolder::TearDown();
    }

    // Passes of 10 ms until `done`, a bounded number; what they printed.
    template <typename Done> std::string passesUntil(BoardClient& client, Done done)
    {
        std::ostringstream out;
        for (int pass = 0; pass < 3000 && !done(); ++pass) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            client.poll(out);
        }
        EXPECT_TRUE(done()) << "no answer in the passes given";
        return out.str();
    }

    std::string joined(BoardClient& client, const std::string& name)
    {
        client.join(name);
        EXPECT_EQ(passesUntil(client, [&] { return client.joinLine() != "Joining..."; }), "")
            << "a join prints nothing";
        return client.joinLine();
    }

    std::string url;
    pid_t pid_ = -1;
};

TEST_F(RealBoard, JoinKeepsTheKeyAndSaysTheBoardsAnswerInOneLine)
{
    BoardClient client(BoardSettings{url, "Ada"});
    EXPECT_EQ(joined(client, "Ada"), "Joined as Ada");
    const std::string key = readBoardKey();
    EXPECT_EQ(key.size(), 64u) << "the board's key, kept";
    EXPECT_EQ(joined(client, "Ada"), "That name is taken");
    EXPECT_EQ(joined(client, "<b>"), "The board says a name is 1 to 24 letters, digits, spaces, '-' or '_'");
    EXPECT_EQ(readBoardKey(), key) << "a join refused keeps the key there was";
}

std::string fileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// A whole game's demo (unpaced: its header holds no token of this board's).
TEST_F(RealBoard, AGameSentIsRankedAndItsDemoFetchedForWatching)
{
    BoardClient client(BoardSettings{url, "Ada"});
    ASSERT_EQ(joined(client, "Ada"), "Joined as Ada");
    const std::string demo = fileText(sourceDir() + "/tests/fixtures/demo/soak-75s.dem");
    std::ostringstream out;
    client.sendGame(dir.write("last.dem", demo), out);
    EXPECT_EQ(client.gameLine(), "Sending to the board...");
    EXPECT_EQ(passesUntil(client, [&] { return client.gameLine() != "Sending to the board..."; }),
              "Board: rank 1 of 1\n");
    EXPECT_EQ(outboxRuns(), std::vector<std::string>{}) << "taken, so out of the outbox";
    passesUntil(client, [&] { return client.gameLine() != "World rank 1 of 1"; });
    EXPECT_EQ(client.gameLine(), "World rank 1 of 1 - New personal best") << "the player's first run";

    client.openBoardPage();
    EXPECT_EQ(client.pageView().table, BoardPageView::Table::Loading);
    passesUntil(client, [&] { return client.pageView().table != BoardPageView::Table::Loading; });
    EXPECT_EQ(client.pageView().table, BoardPageView::Table::Shown);
    EXPECT_EQ(client.pageView().ownRankLine, "You have no run on the board yet") << "an unpaced run is not on it";

    client.watch(1);
    EXPECT_EQ(client.pageView().watchLine, "Fetching the run...");
    std::string fetched;
    EXPECT_EQ(passesUntil(client, [&] {
                  if (fetched.empty()) fetched = client.takeDownloadedRun();
                  return !fetched.empty();
              }), "");
    EXPECT_EQ(fetched, dir.file("downloads/run-1.dem"));
    EXPECT_TRUE(fileText(fetched) == demo) << "the demo fetched is the run's as sent";
    EXPECT_EQ(client.pageView().watchLine, "");

    // A run the board no longer has: the page says so, nothing is fetched.
    client.watch(99);
    EXPECT_EQ(passesUntil(client, [&] { return client.pageView().watchLine != "Fetching the run..."; }),
              "Board: run 99 not fetched (404)\n");
    EXPECT_EQ(client.pageView().watchLine, "The run could not be fetched");
    EXPECT_EQ(client.takeDownloadedRun(), "");
}

TEST_F(RealBoard, ABoardAwayCannotBeReached)
{
    BoardClient client(BoardSettings{"http://127.0.0.1:1", "Ada"});
    EXPECT_EQ(joined(client, "Ada"), "The board cannot be reached");
    EXPECT_EQ(readBoardKey(), "");
}

}  // namespace

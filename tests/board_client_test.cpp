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

    // The client's join, its answer waited for a bounded number of passes.
    std::string joined(BoardClient& client, const std::string& name)
    {
        client.join(name);
        std::ostringstream out;
        for (int pass = 0; pass < 1000 && client.joinLine() == "Joining..."; ++pass) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            client.poll(out);
        }
        EXPECT_EQ(out.str(), "") << "a join prints nothing";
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

TEST_F(RealBoard, ABoardAwayCannotBeReached)
{
    BoardClient client(BoardSettings{"http://127.0.0.1:1", "Ada"});
    EXPECT_EQ(joined(client, "Ada"), "The board cannot be reached");
    EXPECT_EQ(readBoardKey(), "");
}

}  // namespace

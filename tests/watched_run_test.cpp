// A run watched from the board in the game's own window, while the player's
// game waits: the run plays to its recorded end in the window and holds its
// end, and the waiting game's HUD, hints and rules state are as they were.
#include "game_fixture.h"

#include "demo/demo_file.h"
#include "game/hints.h"
#include "game/hud.h"
#include "input.h"
#include "screens/watched_run.h"
#include "window_picture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The committed soak game's first three seconds: a short run of the board's.
std::string shortRun(TempDir& dir)
{
    DecodedDemo read = readDemoFile("tests/fixtures/demo/soak-75s.dem");
    EXPECT_TRUE(read.demo) << read.problem;
    Demo demo = read.demo.value_or(Demo{});
    demo.seconds.resize(3);
    const DemoBytes bytes = encodeDemo(demo);
    return dir.write("run-1.dem", std::string(bytes.begin(), bytes.end()));
}

using WatchedRunTest = GameFixture;

TEST_F(WatchedRunTest, PlaysToItsEndInTheWindowAndLeavesTheWaitingGameAsItWas)
{
    hints.start(true);  // one of the player's first games
    for (int i = 0; i < 40; ++i) pass(0.05f);
    hudVisible = false;  // the player hid the HUD
    const float hintBefore = hints.opacity(Hint::Fire);
    ASSERT_GT(hintBefore, 0.0f);
    const std::vector<std::string> stateBefore = stateLines(*game);
    const std::vector<unsigned char> waitingFrame = windowPicture(320, 180);

    std::ostringstream out;
    std::unique_ptr<WatchedRun> run = WatchedRun::open(shortRun(scores), game->settings(), game->renderer(), out);
    ASSERT_TRUE(run) << out.str();
    EXPECT_TRUE(hudVisible) << "the run shows its HUD";
    EXPECT_FALSE(hints.anyShown()) << "and no hints";
    ::testing::internal::CaptureStdout();
    int passes = 0;
    for (; passes < 1000 && run->moving(); ++passes) run->run(0.016f);
    std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("Demo: the end of '"), std::string::npos) << output;
    EXPECT_EQ(run->exitStatus(), 0);
    EXPECT_GT(passes, 150) << "every recorded pass of three seconds";
    EXPECT_NE(windowPicture(320, 180), waitingFrame) << "the run is drawn in the window";

    // Its end held: a few passes, then a key ends it.
    run->run(0.1f);
    EXPECT_FALSE(run->over());
    keysPressed[kKeyEnter] = true;
    run->run(0.1f);
    EXPECT_TRUE(run->over());
    run.reset();

    EXPECT_FALSE(hudVisible);
    EXPECT_EQ(hints.opacity(Hint::Fire), hintBefore);
    EXPECT_EQ(stateLines(*game), stateBefore);
}

// Esc is the run's way out, at once, even mid-run.
TEST_F(WatchedRunTest, EscEndsTheRunAtOnce)
{
    std::ostringstream out;
    std::unique_ptr<WatchedRun> run = WatchedRun::open(shortRun(scores), game->settings(), game->renderer(), out);
    ASSERT_TRUE(run) << out.str();
    ::testing::internal::CaptureStdout();
    for (int i = 0; i < 10; ++i) run->run(0.016f);
    keysPressed[kKeyEscape] = true;
    run->run(0.016f);
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(run->over());
    EXPECT_TRUE(run->moving()) << "ended before its end";
    EXPECT_FALSE(keysPressed[kKeyEscape]) << "taken, never the game's quit";
}

// A file that is no demo is one line, and nothing is set aside.
TEST_F(WatchedRunTest, AFileThatIsNoDemoIsOneLine)
{
    std::ostringstream out;
    const std::string path = scores.write("run-2.dem", "not a demo");
    EXPECT_FALSE(WatchedRun::open(path, game->settings(), game->renderer(), out));
    EXPECT_EQ(out.str().rfind("Demo: cannot play '" + path + "': ", 0), 0u) << out.str();
}

}  // namespace

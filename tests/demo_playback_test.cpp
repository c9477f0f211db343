// Demos through the game's own step, in its window: a playback meets no pause
// and records no game, and its frame counter and pointer are the watcher's.
// (The rules under a demo are tested without a window: demo_rules_test.cpp.)
#include "game_fixture.h"

#include "game/frame_counter.h"
#include "input.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const char* const kCommittedDemo = "tests/fixtures/demo/soak-75s.dem";

class DemoInPlay : public GameFixture {
protected:
    // The game starts in each test, with its demo; low quality keeps the
    // thousands of passes quick.
    void SetUp() override { settings.graphics.quality = GraphicsQuality::Low; }

    DemoSession session(LaunchMode mode, const std::string& path)
    {
        std::ostringstream err;
        std::optional<DemoSession> demo = DemoSession::open({mode, path}, settings, err);
        EXPECT_TRUE(demo) << err.str();
        return demo ? std::move(*demo) : DemoSession();
    }

    // Passes until the playback has ended (at most `limit`); their output.
    std::string playBack(int limit = 20000)
    {
        std::string output;
        for (int i = 0; i < limit && !game->demoEnded(); ++i) output += pass(1.0f);  // the measured time is ignored
        return output;
    }
};

// A playback never pauses, whatever the watcher presses or wherever the
// focus goes, and a game that ends in it is no game of the player's: no
// summary line, no best score.
TEST_F(DemoInPlay, APlaybackMeetsNoPauseAndRecordsNoGame)
{
    start(session(LaunchMode::Timedemo, "tests/fixtures/demo/rules-high-480x270.dem"));
    keysPressed[kKeyP] = true;
    noteWindowFocus(false, 0.0);
    const std::string output = playBack();
    EXPECT_FALSE(game->paused());
    EXPECT_EQ(game->demoStatus(), 0);
    EXPECT_EQ(game->play().player().lives, 0) << "the recorded game ended";
    EXPECT_NE(output.find("Timedemo: "), std::string::npos) << output;
    EXPECT_EQ(output.find("Game over"), std::string::npos) << "a playback records no game";
}

// F3 during a playback counts the frames this machine drew, by the time they
// took, not the recorded game's passes.
TEST_F(DemoInPlay, TheFrameCounterCountsTheFramesDrawnNotTheRecordedOnes)
{
    start(session(LaunchMode::Timedemo, kCommittedDemo));
    for (int i = 0; i < 60; ++i) pass(0.011f);
    EXPECT_EQ(frameCounterLine(), "91 fps  11.0 ms");
}

// The pointer is the watcher's: a resized window does not take it.
TEST_F(DemoInPlay, APlaybackLeavesThePointerToTheWatcherOnAResize)
{
    start(session(LaunchMode::Replay, kCommittedDemo));
    pass(0.016f);
    cursorX = 7.0;
    cursorY = 9.0;
    game->fitToWindow(WindowSize{640, 360, 640, 360, false});
    EXPECT_EQ(cursorX, 7.0);
    EXPECT_EQ(cursorY, 9.0);
    // As in the main loop, the pass goes on to draw at the new size. (A
    // window resized and never drawn into again leaves llvmpipe's memory
    // for the new targets unreachable at exit, which the leak checker of
    // the sanitizer build reports.)
    game->step(0.016f);
}

}  // namespace

// Demos through the game's own step: a game recorded and played back ends in
// the same state, a playback meets no pause, and a changed rule puts the
// playback out of step at the second it shows, with one line.
#include "game_fixture.h"

#include "demo_file.h"
#include "game/frame_counter.h"
#include "input.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A made-up player: walking and strafing in turns, sprinting, firing in
// bursts, turning by whole and by fractional pixels, hiding the HUD once;
// frames of uneven length.
void playerInput(int pass)
{
    const int cx = cursorRestX(320), cy = cursorRestY(180);
    keysHeld[kKeyW] = pass % 200 < 120;
    keysHeld[kKeyD] = pass % 150 > 100;
    keysHeld[kKeyA] = pass % 300 > 250;
    keysHeld[kKeyLeftShift] = pass % 90 < 20;
    mouseHeld[kMouseLeft] = pass % 40 < 12;
    cursorX = cx - ((pass % 7) - 3) - (pass % 11 == 0 ? 0.5 : 0.0);
    cursorY = cy - ((pass % 5) - 2) * (pass % 50 < 25 ? 1 : -1);
    if (pass == 77) keysPressed[kKeyH] = true;
}

float frameTime(int pass)
{
    const float times[] = {0.016f, 0.021f, 0.05f, 0.033f, 0.017f, 0.2f};
    return times[pass % 6];
}

// The made-up player loses its lives in the end: the recording stops with
// the game, and the playback ends there too.
TEST_F(DemoInPlay, AGameRecordedAndPlayedBackEndsInTheSameState)
{
    const std::string path = scores.file("game.dem");
    start(session(LaunchMode::Record, path));
    std::string recorded;
    int passes = 0;
    for (; passes < 3000 && game->player().lives >= 1; ++passes) {
        playerInput(passes);
        recorded += pass(frameTime(passes));
    }
    ASSERT_LT(game->player().lives, 1) << "the plates take every life in the end";
    ASSERT_GT(game->weapon().shotsFired, 0);
    EXPECT_NE(recorded.find("s of play recorded in '" + path + "'"), std::string::npos) << recorded;
    const std::vector<std::string> end = stateLines(*game);
    const float seconds = game->playSeconds();

    resetInput(320, 180);
    start(session(LaunchMode::Timedemo, path));
    // The watcher's keys change nothing: no pause, no walking.
    keysPressed[kKeyP] = true;
    keysHeld[kKeyS] = true;
    noteWindowFocus(false, 0.0);
    const std::string output = playBack();
    EXPECT_FALSE(game->paused());
    EXPECT_EQ(game->demoStatus(), 0);
    EXPECT_NE(output.find("Demo: the end of '" + path + "'"), std::string::npos) << output;
    EXPECT_NE(output.find("Timedemo: " + std::to_string(passes) + " frames, "), std::string::npos) << output;
    EXPECT_EQ(output.find("Game over"), std::string::npos) << "a playback records no game";
    EXPECT_EQ(game->playSeconds(), seconds);
    const std::vector<std::string> played = stateLines(*game);
    ASSERT_EQ(played.size(), end.size());
    for (std::size_t i = 0; i < end.size(); ++i) EXPECT_EQ(played[i], end[i]);
}

// From a second's check on at which plates are in flight (past the 20th
// second of play), the plates fly a tenth faster: the next second's check
// finds them out of place.
TEST_F(DemoInPlay, AChangedRuleStopsThePlaybackAtTheSecondItShows)
{
    start(session(LaunchMode::Timedemo, kCommittedDemo));
    std::string output;
    const auto inFlight = [&] {
        const auto& slots = game->enemyPool().slots;
        return std::any_of(slots.begin(), slots.end(), [](const auto& plate) { return plate->active; });
    };
    for (int i = 0; i < 20000; ++i) {
        const long before = static_cast<long>(game->playSeconds());
        output += pass(1.0f);
        ASSERT_FALSE(game->demoEnded()) << output;
        const long after = static_cast<long>(game->playSeconds());
        if (after >= 20 && after > before && inFlight()) break;
    }
    ASSERT_GE(game->playSeconds(), 20.0f);
    const long checkedSecond = static_cast<long>(game->playSeconds());
    for (auto& plate : game->enemyPool().slots) plate->speed *= 1.1f;
    output = playBack();
    EXPECT_EQ(output.substr(output.find("Demo:")),
              "Demo: out of step with '" + std::string(kCommittedDemo) + "' at second " +
                  std::to_string(checkedSecond + 1) + " of play, in the plates; playback stopped\n");
    EXPECT_EQ(game->demoStatus(), 1);
}

// A game stopped for longer than a demo's pass may be (Ctrl+Z, a debugger)
// plays that pass for the longest time, so its recording is one the game
// reads and plays back to the same end.
TEST_F(DemoInPlay, ARecordingAcrossAJumpOfTheClockPlaysBack)
{
    const std::string path = scores.file("stopped.dem");
    start(session(LaunchMode::Record, path));
    for (int i = 0; i < 30; ++i) pass(frameTime(i));
    ASSERT_GE(game->player().lives, 1);
    pass(5000.0f);  // the clock jumped: more than an hour between two passes
    for (int i = 0; i < 120 && game->player().lives >= 1; ++i) pass(0.016f);
    if (game->player().lives >= 1) game->finishDemo();
    const std::vector<std::string> end = stateLines(*game);

    resetInput(320, 180);
    start(session(LaunchMode::Timedemo, path));
    const std::string output = playBack();
    EXPECT_NE(output.find("Demo: the end of '" + path + "'"), std::string::npos) << output;
    EXPECT_EQ(game->demoStatus(), 0);
    EXPECT_EQ(stateLines(*game), end);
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
    game->followWindow(WindowSize{640, 360, 640, 360, false});
    EXPECT_EQ(cursorX, 7.0);
    EXPECT_EQ(cursorY, 9.0);
}

}  // namespace

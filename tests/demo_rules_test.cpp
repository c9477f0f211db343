// Demos through the game's rules alone, with no window: a game recorded and
// played back ends in the same state, a changed rule puts the playback out of
// step at the second it shows, with one line, and a recording across a jump
// of the clock is one the game plays back.
#include "rules_fixture.h"

#include "controls/actions.h"
#include "demo/demo_file.h"
#include "demo/game_state.h"
#include "demo/play_pass.h"
#include "game/play_random.h"
#include "game/power_up.h"
#include "input.h"
#include "play/shared_play_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

const char* const kCommittedDemo = "tests/fixtures/demo/soak-75s.dem";
// A game that reaches 500 points, and so a power-up, on its way to 700.
const char* const kPoweredUpDemo = "tests/fixtures/demo/rules-high-480x270.dem";

using DemoRules = RulesFixture;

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
// the game, and the playback ends there too. The watcher's keys change
// nothing.
TEST_F(DemoRules, AGameRecordedAndPlayedBackEndsInTheSameState)
{
    const std::string path = dir.file("game.dem");
    start(session(LaunchMode::Record, path));
    std::string recorded;
    int passes = 0;
    for (; passes < 3000 && play->player().lives >= 1; ++passes) {
        playerInput(passes);
        recorded += pass(frameTime(passes));
    }
    ASSERT_LT(play->player().lives, 1) << "the plates take every life in the end";
    ASSERT_GT(play->weapon().shotsFired, 0);
    EXPECT_NE(recorded.find("s of play recorded in '" + path + "'"), std::string::npos) << recorded;
    const std::vector<std::string> end = stateLines(*play);

    start(session(LaunchMode::Verify, path));
    keysHeld[kKeyS] = true;
    const std::string output = playBack();
    EXPECT_EQ(demo.exitStatus(), 0);
    EXPECT_NE(output.find("Demo: '" + path + "' verified, "), std::string::npos) << output;
    EXPECT_EQ(stateLines(*play), end);
}

// From a second's check on at which plates are in flight (past the 20th
// second of play), the plates fly a tenth faster: the next second's check
// finds them out of place.
TEST_F(DemoRules, AChangedRuleStopsThePlaybackAtTheSecondItShows)
{
    start(session(LaunchMode::Verify, kCommittedDemo));
    const auto inFlight = [&] {
        const auto& slots = play->enemyPool().slots;
        return std::any_of(slots.begin(), slots.end(), [](const auto& plate) { return plate->active; });
    };
    long checkedSecond = 0;
    for (int i = 0; i < 20000; ++i) {
        const long before = demo.secondsPlayed();
        const std::string output = pass(1.0f);
        ASSERT_FALSE(demo.ended()) << output;
        const long after = demo.secondsPlayed();
        if (after >= 20 && after > before && inFlight()) {
            checkedSecond = after;
            break;
        }
    }
    ASSERT_GE(checkedSecond, 20);
    for (auto& plate : play->enemyPool().slots) plate->speed *= 1.1f;
    const std::string output = playBack();
    EXPECT_EQ(output.substr(output.find("Demo:")),
              "Demo: out of step with '" + std::string(kCommittedDemo) + "' at second " +
                  std::to_string(checkedSecond + 1) + " of play, in the plates; playback stopped\n");
    EXPECT_EQ(demo.exitStatus(), 1);
}

// A game stopped for longer than a demo's pass may be (Ctrl+Z, a debugger)
// plays that pass for the longest time, so its recording is one the game
// reads and plays back to the same end.
TEST_F(DemoRules, ARecordingAcrossAJumpOfTheClockPlaysBack)
{
    const std::string path = dir.file("stopped.dem");
    start(session(LaunchMode::Record, path));
    for (int i = 0; i < 30; ++i) pass(frameTime(i));
    ASSERT_GE(play->player().lives, 1);
    pass(5000.0f);  // the clock jumped: more than an hour between two passes
    for (int i = 0; i < 120 && play->player().lives >= 1; ++i) pass(0.016f);
    ::testing::internal::CaptureStdout();
    demo.finish(standingOf(*play), std::cout);
    ::testing::internal::GetCapturedStdout();
    const std::vector<std::string> end = stateLines(*play);

    start(session(LaunchMode::Verify, path));
    const std::string output = playBack();
    EXPECT_NE(output.find("Demo: '" + path + "' verified, "), std::string::npos) << output;
    EXPECT_EQ(demo.exitStatus(), 0);
    EXPECT_EQ(stateLines(*play), end);
}

// A demo cut short inside a second (a crash, a copy stopped half way): shown
// and timed up to its last whole second, every second checked, then one line
// says where it was cut and the status is 1; never verified. Cut in a
// second's passes and in its checksums.
TEST_F(DemoRules, ADemoCutShortPlaysToItsCutAndIsNeverVerified)
{
    const DecodedDemo whole = readDemoFile(kCommittedDemo);
    ASSERT_TRUE(whole.demo) << whole.problem;
    const DemoBytes bytes = encodeDemo(*whole.demo);
    const std::size_t secondEnd = encodeDemoHeader(whole.demo->header).size() +
                                  encodeDemoSecond(whole.demo->seconds[0]).size() +
                                  encodeDemoSecond(whole.demo->seconds[1]).size();
    const struct {
        LaunchMode mode;
        std::size_t cutAt;
    } cases[] = {{LaunchMode::Replay, secondEnd + 40}, {LaunchMode::Timedemo, secondEnd + 40},
                 {LaunchMode::Replay, bytes.size() - 2}};
    for (const auto& c : cases) {
        const std::string path = dir.write("cut.dem", std::string(bytes.begin(), bytes.begin() + c.cutAt));
        const DecodedDemo cut = readDemoFile(path);
        ASSERT_FALSE(cut.demo);
        SCOPED_TRACE("cut at byte " + std::to_string(c.cutAt) + " of " + std::to_string(bytes.size()));
        start(session(c.mode, path));
        const std::string output = playBack();
        EXPECT_EQ(demo.secondsPlayed(), c.cutAt < bytes.size() / 2 ? 2 : long(whole.demo->seconds.size()) - 1);
        EXPECT_EQ(output.find("out of step"), std::string::npos) << output;
        EXPECT_NE(output.find("Demo: '" + path + "' was played up to its cut: " + cut.problem + "\n"),
                  std::string::npos)
            << output;
        EXPECT_EQ(demo.exitStatus(), 1);
        std::ostringstream err;
        EXPECT_FALSE(DemoSession::open({LaunchMode::Verify, path}, settings, err));
        EXPECT_EQ(err.str(), "Demo: cannot verify '" + path + "': " + cut.problem + "\n");
    }
}

// Every game is recorded beside the best games; a folder where that cannot
// be made costs the replay only: one line, and the game is played.
TEST_F(DemoRules, AGameWhoseRecordingCannotBeMadePlaysOnWithoutIt)
{
    std::ostringstream err;
    std::optional<DemoSession> opened =
        DemoSession::open({LaunchMode::Play, ""}, settings, err, dir.file("no such folder/last.dem"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(err.str(), "Demo: cannot keep this game's replay in '" + dir.file("no such folder/last.dem") +
                             "' (No such file or directory); the game goes on without one\n");
    start(std::move(*opened));
    for (int i = 0; i < 100; ++i) pass(0.05f);
    EXPECT_GT(play->enemyPool().spawnInterval, 0.0f);
    EXPECT_EQ(demo.finishedGameFile(), "");
}

// A game played with the last game's recording, then another in the same
// window: the file holds the second game whole once it is over, with the
// run token given for that game (a board's token is good for one game).
TEST_F(DemoRules, PlayAgainRecordsTheNextGameAnew)
{
    const std::string last = dir.file("last.dem");
    std::ostringstream err;
    std::optional<DemoSession> opened = DemoSession::open({LaunchMode::Play, ""}, settings, err, last, "first-token");
    ASSERT_TRUE(opened) << err.str();
    start(std::move(*opened));
    for (int i = 0; i < 3000 && play->player().lives >= 1; ++i) pass(0.05f);
    ASSERT_EQ(demo.finishedGameFile(), last);
    EXPECT_EQ(readDemoFile(last).demo.value_or(Demo{}).header.runToken, "first-token");

    ::testing::internal::CaptureStdout();
    const std::uint64_t seed = demo.startNextGame(std::cout, "second-token");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(demo.finishedGameFile(), "") << "the new game is not over";
    playRandom.seed(seed);
    play->startOver();
    for (int i = 0; i < 3000 && play->player().lives >= 1; ++i) pass(0.05f);
    const std::vector<std::string> end = stateLines(*play);
    ASSERT_EQ(demo.finishedGameFile(), last);
    EXPECT_EQ(readDemoFile(last).demo.value_or(Demo{}).header.runToken, "second-token");

    start(session(LaunchMode::Verify, last));
    EXPECT_EQ(demo.seed(), seed);
    const std::string output = playBack();
    EXPECT_NE(output.find("verified"), std::string::npos) << output;
    EXPECT_EQ(stateLines(*play), end);
}

// Demos record actions, not keys: a game walked with the arrows (forward on
// Up) plays back the same under the default keys.
TEST_F(DemoRules, ADemoRecordedWithOtherKeysPlaysBackTheSame)
{
    const std::string path = dir.file("arrows.dem");
    bindings[int(Action::Forward)] = keyBinding(265);
    bindings[int(Action::Left)] = keyBinding(263);
    start(session(LaunchMode::Record, path));
    for (int i = 0; i < 400 && play->player().lives >= 1; ++i) {
        keysHeld[265] = i % 100 < 70;
        keysHeld[263] = i % 150 > 120;
        keysHeld[kKeyW] = keysHeld[kKeyA] = i % 2 == 0;  // no longer anything's
        pass(0.05f);
    }
    const glm::vec3 walked = play->player().position;
    EXPECT_GT(glm::length(walked - kPlayerStartEye), 5.0f) << "the arrows walked";
    ::testing::internal::CaptureStdout();
    demo.finish(standingOf(*play), std::cout);
    ::testing::internal::GetCapturedStdout();
    const std::vector<std::string> end = stateLines(*play);

    resetBindings();
    start(session(LaunchMode::Verify, path));
    const std::string output = playBack();
    EXPECT_NE(output.find("verified"), std::string::npos) << output;
    EXPECT_EQ(stateLines(*play), end);
}

// A run watched from the board plays in the same process while the player's
// own game waits: a whole second game (its own objects of play, its own
// session) runs in between, from the middle of the first game's power-up.
// With the state the rules share put back, the first game plays on to its
// recorded end as if alone; without, it goes out of step.
TEST_F(DemoRules, AGameSetAsideForAnotherPlaysOnAsIfAlone)
{
    for (const bool putBack : {true, false}) {
        SCOPED_TRACE(putBack ? "put back" : "not put back");
        start(session(LaunchMode::Verify, kPoweredUpDemo));
        for (int i = 0; i < 20000 && !powerUpRunning() && !demo.ended(); ++i) pass(1.0f);
        for (int i = 0; i < 60; ++i) pass(1.0f);  // well into the power-up, bursts in the air
        ASSERT_TRUE(powerUpRunning());

        const SharedPlayState waiting = SharedPlayState::kept();
        {
            std::ostringstream err;
            std::optional<DemoSession> watched = DemoSession::open({LaunchMode::Verify, kCommittedDemo}, settings, err);
            ASSERT_TRUE(watched) << err.str();
            playRandom.seed(watched->seed());
            GamePlay other;
            ::testing::internal::CaptureStdout();  // the design's lines of play
            for (int i = 0; i < 20000 && !watched->ended(); ++i) runPlayPass(*watched, other, 1.0f, std::cout);
            const std::string out = ::testing::internal::GetCapturedStdout();
            ASSERT_NE(out.find("verified"), std::string::npos) << out;
        }
        if (putBack) waiting.putBack();

        const std::string output = playBack();
        if (putBack) {
            EXPECT_NE(output.find("Demo: '" + std::string(kPoweredUpDemo) + "' verified, "), std::string::npos)
                << output;
            EXPECT_EQ(demo.exitStatus(), 0);
        } else {
            EXPECT_NE(output.find("out of step"), std::string::npos) << output;
        }
    }
}

}  // namespace

// Play with a gamepad, with no window and no hardware: SDL's virtual joystick
// is a real game controller to the game. It connects and says its name once;
// the left stick walks in proportion to its tilt; the right stick turns, and
// not at all inside its dead zone; the right trigger fires at the design's
// rate; Start pauses and resumes; a pad pulled out pauses, and one plugged in
// does not resume; a game played with the pad plays back the same.
#include "rules_fixture.h"

#include "controls/actions.h"
#include "around_play/pause.h"
#include "demo/demo_verify.h"
#include "demo/game_state.h"
#include "gamepad/gamepads.h"
#include "gamepad/stick.h"
#include "input.h"
#include "screens/key_router.h"
#include "temp_dir.h"
#include "virtual_pad.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

namespace {

class PadInPlay : public RulesFixture {
protected:
    void SetUp() override
    {
        std::ostringstream said;
        ASSERT_TRUE(startGamepads("no-mappings-here.txt", said)) << said.str();
        pad = std::make_unique<VirtualPad>();
        ASSERT_TRUE(pad->attached()) << SDL_GetError();
        firstSaid = poll();
        resetBindings();
        start();
    }
    void TearDown() override
    {
        pad.reset();
        stopGamepads();
    }
    // The pads' state for a pass, as the game takes it at the top of each.
    std::string poll()
    {
        std::ostringstream said;
        pollGamepads(said);
        return said.str();
    }
    std::string padPass(float dt)
    {
        poll();
        return pass(dt);
    }
    void playFor(float seconds, float dt = 0.05f)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) padPass(dt);
    }
    std::unique_ptr<VirtualPad> pad;
    std::string firstSaid;
};

TEST_F(PadInPlay, AFirstPadSaysItsNameOnceAndMoreAreAllListenedTo)
{
    EXPECT_EQ(firstSaid, "Gamepad: Virtual Pad\n");
    EXPECT_EQ(pads.connected, 1);
    VirtualPad second("Second Pad");
    EXPECT_EQ(poll(), "") << "the first pad has said its name";
    EXPECT_EQ(pads.connected, 2);
    second.button(SDL_CONTROLLER_BUTTON_START, true);
    poll();
    EXPECT_TRUE(pads.held[kPadStart]) << "a button on any pad";
}

// Half way past the dead zone walks half as far as W; a stick at rest
// (slightly off its centre) does not walk.
TEST_F(PadInPlay, TheLeftStickWalksInProportionToItsTilt)
{
    pad->stick(true, 0.0f, -(kWalkDeadZone + 0.5f * (1.0f - kWalkDeadZone)));
    const glm::vec3 from = play->player().position;
    playFor(1.0f);
    const float walked = glm::distance(play->player().position, from);
    EXPECT_NEAR(walked, 0.5f * 6.0f, 0.05f);
    pad->stick(true, 0.12f, 0.1f);
    const glm::vec3 resting = play->player().position;
    playFor(0.5f);
    EXPECT_EQ(play->player().position, resting);
}

TEST_F(PadInPlay, TheRightStickTurnsAndNotAtAllInsideItsDeadZone)
{
    padPass(0.05f);
    const float yaw = play->player().yaw, pitch = play->player().pitch;
    pad->stick(false, 0.1f, -0.1f);  // inside the dead zone
    playFor(0.5f);
    EXPECT_EQ(play->player().yaw, yaw);
    EXPECT_EQ(play->player().pitch, pitch);
    pad->stick(false, 1.0f, 0.0f);  // full tilt to the right: the view turns right
    playFor(0.5f);
    EXPECT_NEAR(play->player().yaw, yaw - 0.5f * kFullTiltTurn, 0.01f);
    pad->stick(false, 0.0f, -1.0f);  // pushed up: it looks up
    playFor(0.2f);
    EXPECT_GT(play->player().pitch, pitch);
}

// The dead zone is a circle: a tilt walks and turns by how far it is past
// the circle, whatever its direction, and keeps its direction. A zone taken
// per axis (the larger of |x| and |y|) leaves diagonals just past the circle
// dead and the rest short.
TEST(StickDeadZone, IsRoundAndKeepsTheTiltsDirection)
{
    const struct {
        float zone, degrees, past;  // past: the share of the way from the zone's edge to a full tilt
    } cases[] = {{kWalkDeadZone, 0.0f, 0.5f},   {kWalkDeadZone, 45.0f, 0.05f}, {kWalkDeadZone, 45.0f, 0.5f},
                 {kWalkDeadZone, 135.0f, 0.5f}, {kWalkDeadZone, 30.0f, 1.0f},  {kLookDeadZone, 45.0f, 0.05f},
                 {kLookDeadZone, 225.0f, 0.5f}, {kLookDeadZone, 300.0f, 0.25f}};
    for (const auto& c : cases) {
        const glm::vec2 direction(std::cos(glm::radians(c.degrees)), std::sin(glm::radians(c.degrees)));
        const glm::vec2 tilt = pastDeadZone(direction * (c.zone + c.past * (1.0f - c.zone)), c.zone);
        EXPECT_NEAR(glm::length(tilt), c.past, 1e-4f) << c.degrees << " degrees, zone " << c.zone;
        EXPECT_NEAR(glm::dot(tilt, direction), glm::length(tilt), 1e-4f) << c.degrees << " degrees";
    }
    const glm::vec2 justInside = glm::normalize(glm::vec2(1.0f)) * (kWalkDeadZone - 0.01f);
    EXPECT_EQ(pastDeadZone(justInside, kWalkDeadZone), glm::vec2(0.0f)) << "a diagonal inside the circle";
}

// The left stick moves a menu once each time it is pushed over and comes back
// near the middle: a thumb trembling about the push moves it once, however
// far it trembles short of the middle, and a thumb that never pushes far
// enough moves it not at all.
TEST_F(PadInPlay, TheStickMovesTheMenuOnceUntilItComesBackNearTheMiddle)
{
    const struct {
        const char* thumb;
        std::vector<float> downs;  // the stick's tilt down, poll by poll
        int moves;
    } cases[] = {{"one push", {0.9f, 0.9f, 0.0f}, 1},
                 {"trembling about the push", {0.65f, 0.55f, 0.65f, 0.45f, 0.7f, 0.35f, 0.8f}, 1},
                 {"two pushes", {0.9f, 0.1f, 0.9f}, 2},
                 {"never far enough", {0.5f, 0.55f, 0.2f, 0.55f}, 0}};
    for (const auto& c : cases) {
        pad->stick(true, 0.0f, 0.0f);
        poll();
        dropPadPresses();
        int moves = 0;
        for (const float down : c.downs) {
            pad->stick(true, 0.0f, down);
            poll();
            moves += consumeStickMove(kPadDown);
        }
        EXPECT_EQ(moves, c.moves) << c.thumb;
    }
}

// The look's curve: half way past the dead zone turns a quarter as fast as a
// full tilt, for fine aim; the pad's own sensitivity multiplies both.
TEST_F(PadInPlay, AHalfTiltTurnsAQuarterAsFastAndTheSensitivityMultiplies)
{
    const struct {
        float pastZone, sensitivity, share;
    } cases[] = {{0.5f, 1.0f, 0.25f}, {1.0f, 1.0f, 1.0f}, {0.5f, 2.0f, 0.5f}, {1.0f, 0.5f, 0.5f}};
    for (const auto& c : cases) {
        lookFeel.padSensitivity = c.sensitivity;
        pad->stick(false, kLookDeadZone + c.pastZone * (1.0f - kLookDeadZone), 0.0f);
        const float yaw = play->player().yaw;
        playFor(0.2f);
        const float turned = std::remainder(yaw - play->player().yaw, 6.2831853f);
        EXPECT_NEAR(turned, 0.2f * kFullTiltTurn * c.share, 0.005f) << c.pastZone << " x" << c.sensitivity;
    }
    lookFeel = LookFeel{};
}

TEST_F(PadInPlay, TheRightTriggerFiresAtTheDesignsRateAndCostsAmmunition)
{
    pad->trigger(false, 1.0f);
    playFor(1.2f);  // pulls at 0.55 and 1.1 s: more than the half second's cooldown each
    EXPECT_EQ(play->weapon().ammo, 8);
    EXPECT_EQ(play->weapon().shotsFired, 2);
}

// A trigger fires or sprints once it is pulled past half way, and a trigger
// resting a little in does neither.
TEST_F(PadInPlay, ATriggerCountsOnlyPastHalfWay)
{
    const struct {
        float amount;
        bool held;
    } cases[] = {{0.0f, false}, {0.4f, false}, {0.6f, true}, {1.0f, true}};
    for (const auto& c : cases) {
        pad->trigger(false, c.amount);
        pad->trigger(true, c.amount);
        poll();
        readBoundActions();
        EXPECT_EQ(held(Action::Fire), c.held) << c.amount;
        EXPECT_EQ(held(Action::Sprint), c.held) << c.amount;
    }
}

// A pass's look at the pause, as the game makes it: the pause key's press as
// the key router gives it on the screen shown, and a lost focus or pad.
PauseChange lookAtPause(Pause& pause)
{
    const bool pausePressed = routePresses(pause.paused() ? KeyScreen::Menu : KeyScreen::Play).pause;
    const bool lost = consumeFocusLoss() | consumePadLoss();
    return pause.decide(pausePressed, lost);
}

TEST_F(PadInPlay, StartPausesAndResumes)
{
    Pause pause;
    pad->button(SDL_CONTROLLER_BUTTON_START, true);
    poll();
    EXPECT_EQ(lookAtPause(pause), PauseChange::Paused);
    pad->button(SDL_CONTROLLER_BUTTON_START, false);
    poll();
    EXPECT_EQ(lookAtPause(pause), PauseChange::None);
    pad->button(SDL_CONTROLLER_BUTTON_START, true);
    poll();
    EXPECT_EQ(lookAtPause(pause), PauseChange::Resumed);
}

// A tap can be over between two looks at the pads: it still pauses, resumes
// and moves the menu.
TEST_F(PadInPlay, AButtonTappedBetweenTwoPollsIsStillPressed)
{
    Pause pause;
    pad->tap(SDL_CONTROLLER_BUTTON_START);
    poll();
    EXPECT_EQ(lookAtPause(pause), PauseChange::Paused);
    pad->tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    poll();
    EXPECT_TRUE(consumePadPress(kPadDown));
    EXPECT_FALSE(pads.held[kPadDown]);
    pad->tap(SDL_CONTROLLER_BUTTON_START);
    poll();
    EXPECT_EQ(lookAtPause(pause), PauseChange::Resumed);
}

// A paused game looks at the pads between its passes and wakes for what its
// menu would read: a press, the stick pushed over, a pad pulled out; and not
// for a stick at rest, nor for what has been read or dropped.
TEST_F(PadInPlay, APausedGameWakesForAPressAMoveOrALossUntilItIsRead)
{
    poll();
    EXPECT_FALSE(padInputWaiting());
    pad->stick(true, 0.1f, 0.1f);
    poll();
    EXPECT_FALSE(padInputWaiting()) << "a stick at rest";
    pad->tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    poll();
    EXPECT_TRUE(padInputWaiting());
    EXPECT_TRUE(consumePadPress(kPadDown));
    EXPECT_FALSE(padInputWaiting()) << "read";
    pad->stick(true, 0.0f, 1.0f);
    poll();
    EXPECT_TRUE(padInputWaiting()) << "the stick pushed down";
    dropPadPresses();
    EXPECT_FALSE(padInputWaiting()) << "dropped with the screen's unread input";
    pad->unplug();
    poll();
    EXPECT_TRUE(padInputWaiting()) << "a pad pulled out";
}

TEST_F(PadInPlay, APadPulledOutPausesAndOnePluggedInDoesNotResume)
{
    Pause pause;
    EXPECT_EQ(lookAtPause(pause), PauseChange::None);
    pad->unplug();
    poll();
    EXPECT_EQ(pads.connected, 0);
    EXPECT_EQ(lookAtPause(pause), PauseChange::Paused);
    pad->plugIn();
    poll();
    EXPECT_EQ(pads.connected, 1);
    EXPECT_EQ(lookAtPause(pause), PauseChange::None);
    EXPECT_TRUE(pause.paused()) << "the player resumes";
}

// Ctrl+C and SIGTERM stay the game's: SDL starting leaves their handlers
// as they were (without its hint SDL would put its own in).
TEST(PadStart, LeavesTheQuitSignalsAsTheyWere)
{
    struct sigaction before[2], after[2];
    const int signals[2] = {SIGINT, SIGTERM};
    for (int i = 0; i < 2; ++i) sigaction(signals[i], nullptr, &before[i]);
    std::ostringstream said;
    ASSERT_TRUE(startGamepads("", said)) << said.str();
    for (int i = 0; i < 2; ++i) sigaction(signals[i], nullptr, &after[i]);
    stopGamepads();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(after[i].sa_handler, before[i].sa_handler) << strsignal(signals[i]);
}

// A pad SDL does not know is described by the player in the environment or
// in a file; both reach SDL. (SDL gives a virtual pad a mapping of its own,
// so the mappings are looked for, not played with.)
TEST(PadMappings, TheEnvironmentsAndThePlayersFileAreBothRead)
{
    const char* const fromFile = "03000000aaaa0000bbbb000000000000";
    const char* const fromEnvironment = "03000000cccc0000dddd000000000000";
    const TempDir dir;
    const std::string file =
        dir.write("gamecontrollerdb.txt", "# the player's own pads\n" + std::string(fromFile) +
                                              ",Player's Own Pad,a:b0,b:b1,start:b7,platform:Linux,\n");
    setenv("SDL_GAMECONTROLLERCONFIG", (std::string(fromEnvironment) + ",Pad Of The Day,a:b2,platform:Linux,").c_str(),
           1);
    std::ostringstream said;
    const bool started = startGamepads(file, said);
    unsetenv("SDL_GAMECONTROLLERCONFIG");
    ASSERT_TRUE(started) << said.str();
    EXPECT_EQ(said.str(), "");
    for (const char* guid : {fromFile, fromEnvironment}) {
        char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
        EXPECT_NE(mapping, nullptr) << guid;
        SDL_free(mapping);
    }
    stopGamepads();
}

// Sticks, triggers and the HUD's button recorded, and played back with no
// pad at all: the same game.
TEST_F(PadInPlay, AGamePlayedWithThePadPlaysBackTheSame)
{
    const std::string path = dir.file("pad.dem");
    start(session(LaunchMode::Record, path));
    for (int i = 0; i < 300 && play->player().lives >= 1; ++i) {
        pad->stick(true, 0.4f * float(i % 7 - 3) / 3.0f, -0.9f * float(i % 50) / 50.0f);
        pad->stick(false, float(i % 11 - 5) / 5.0f, float(i % 13 - 6) / 12.0f);
        pad->trigger(false, i % 40 < 15 ? 1.0f : 0.0f);
        pad->button(SDL_CONTROLLER_BUTTON_BACK, i == 33);
        padPass(0.016f + 0.01f * float(i % 3));
    }
    ::testing::internal::CaptureStdout();
    demo.finish(standingOf(*play), std::cout);
    ::testing::internal::GetCapturedStdout();
    const std::vector<std::string> end = stateLines(*play);
    ASSERT_GT(play->weapon().shotsFired, 0);

    pad.reset();
    poll();
    start(session(LaunchMode::Verify, path));
    const std::string output = playBack();
    EXPECT_NE(output.find("verified"), std::string::npos) << output;
    EXPECT_EQ(stateLines(*play), end);
}

}  // namespace

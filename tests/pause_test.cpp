// Pausing, decided from the input tables and the focus before each pass: P
// pauses and resumes, a lost focus pauses, and P or a click resumes; the click
// fires nothing, and the first play step after a pause runs no time.
#include "pause.h"

#include "input.h"

#include <gtest/gtest.h>

namespace {

class PauseRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetInput(320, 180);
        noteWindowFocus(true, 0.0);
        pause.reset();
    }
    // The window system's report of the focus, a second after the last one
    // unless `after` says otherwise.
    void focus(bool focused, double after = 1.0)
    {
        now += after;
        noteWindowFocus(focused, now);
    }
    PauseChange pressP(bool focused = true)
    {
        keysPressed[kKeyP] = true;
        return pause.follow(focused);
    }
    Pause pause;
    double now = 0.0;
};

TEST_F(PauseRules, PPausesAndResumesOncePerPress)
{
    EXPECT_EQ(pause.follow(true), PauseChange::None);
    EXPECT_EQ(pressP(), PauseChange::Paused);
    EXPECT_TRUE(pause.paused());
    EXPECT_EQ(pause.follow(true), PauseChange::None) << "the press is consumed";
    EXPECT_TRUE(pause.paused());
    EXPECT_EQ(pressP(), PauseChange::Resumed);
    EXPECT_FALSE(pause.paused());
}

// Alt+Tab: paused at once, and still paused when the focus comes back, until
// the player asks to go on.
TEST_F(PauseRules, ALostFocusPausesUntilThePlayerGoesOn)
{
    focus(false);
    EXPECT_EQ(pause.follow(false), PauseChange::Paused);
    EXPECT_EQ(pause.follow(false), PauseChange::None);
    focus(true);
    EXPECT_EQ(pause.follow(true), PauseChange::None);
    EXPECT_TRUE(pause.paused());
    EXPECT_EQ(pressP(), PauseChange::Resumed);
}

// Minimised, the game runs no pass: the focus went and came back before the
// next one, and that still pauses.
TEST_F(PauseRules, AFocusLostAndBackBetweenTwoPassesStillPauses)
{
    focus(false);
    focus(true, 0.3);  // a quick Alt+Tab and back within one slow frame
    EXPECT_EQ(pause.follow(true), PauseChange::Paused);
    EXPECT_EQ(pressP(), PauseChange::Resumed);
    EXPECT_EQ(pause.follow(true), PauseChange::None) << "the loss counts once";
}

// A desktop without a window manager takes the focus away and gives it back
// within a millisecond when play grabs the pointer: no one left, so the game
// plays on. A real loss before such a flicker still pauses.
TEST_F(PauseRules, TheWindowSystemsFocusFlickerIsNoLoss)
{
    focus(false);
    focus(true, 0.001);
    EXPECT_EQ(pause.follow(true), PauseChange::None);
    EXPECT_FALSE(pause.paused());

    focus(false);
    focus(true, 0.5);
    focus(false, 0.1);
    focus(true, 0.001);
    EXPECT_EQ(pause.follow(true), PauseChange::Paused);
}

// A game whose window never had the focus (started behind another window)
// plays on: only losing the focus pauses. A loss before a new game began is
// none of the new game's.
TEST_F(PauseRules, OnlyAFocusLostDuringPlayPauses)
{
    focus(false);
    pause.reset();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pause.follow(false), PauseChange::None);
    EXPECT_FALSE(pause.paused());
}

// Clicking into the window goes on; the click is no shot, since the button
// counts as up until it is pressed again. A click without the focus is not
// the game's.
TEST_F(PauseRules, AClickResumesWithoutAShot)
{
    pressP();
    mouseHeld[kMouseLeft] = true;
    EXPECT_EQ(pause.follow(false), PauseChange::None) << "a click elsewhere";
    EXPECT_EQ(pause.follow(true), PauseChange::Resumed);
    EXPECT_FALSE(mouseHeld[kMouseLeft]);
    EXPECT_EQ(pause.follow(true), PauseChange::None);
}

// However long the pause and its last wait, play goes on from where it
// stood: the first play step after it runs no time.
TEST_F(PauseRules, TheFirstPlayStepAfterAPauseRunsNoTime)
{
    EXPECT_EQ(pause.playTime(0.016f), 0.016f);
    pressP();
    pressP();
    EXPECT_EQ(pause.playTime(0.1f), 0.0f);
    EXPECT_EQ(pause.playTime(0.016f), 0.016f);
}

}  // namespace

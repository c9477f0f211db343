// Pausing, decided from the pause key's press and the focus before each pass:
// P pauses and resumes, a lost focus pauses, and P or the menu's Resume goes
// on; no button held fires after it, and the first play step after a pause
// runs no time.
#include "around_play/pause.h"

#include "input.h"

#include <gtest/gtest.h>

namespace {

class PauseRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetInput(320, 180);
        report(true);
        poll();
    }
    // The window system's report of the focus, in the poll under way.
    void report(bool focused) { noteWindowFocus(focused, now); }
    // The end of an event poll; the next comes a pass later.
    void poll(double pass = 1.0)
    {
        noteEventPoll();
        now += pass;
    }
    // One event poll in which the window system reports the focus going and,
    // unless `back` is false, coming back.
    void focusTrip(bool back = true)
    {
        report(false);
        if (back) report(true);
        poll();
    }
    void grab() { noteCursorGrab(now); }
    // A pass's look at the pause: the pause key's press as the key router
    // gives it, and the focus lost since the last look.
    PauseChange follow(bool pausePressed = false) { return pause.decide(pausePressed, consumeFocusLoss()); }
    PauseChange pressP() { return follow(true); }
    void click()
    {
        mousePressed[kMouseLeft] = true;
        mouseHeld[kMouseLeft] = true;
    }
    Pause pause;
    double now = 100.0;
};

TEST_F(PauseRules, PPausesAndResumesOncePerPress)
{
    EXPECT_EQ(follow(), PauseChange::None);
    EXPECT_EQ(pressP(), PauseChange::Paused);
    EXPECT_TRUE(pause.paused());
    EXPECT_EQ(follow(), PauseChange::None) << "the press is consumed";
    EXPECT_TRUE(pause.paused());
    EXPECT_EQ(pressP(), PauseChange::Resumed);
    EXPECT_FALSE(pause.paused());
}

// Alt+Tab: paused at once, and still paused when the focus comes back, until
// the player asks to go on.
TEST_F(PauseRules, ALostFocusPausesUntilThePlayerGoesOn)
{
    focusTrip(false);
    EXPECT_EQ(follow(), PauseChange::Paused);
    EXPECT_EQ(follow(), PauseChange::None);
    report(true);
    poll();
    EXPECT_EQ(follow(), PauseChange::None);
    EXPECT_TRUE(pause.paused());
    EXPECT_EQ(pressP(), PauseChange::Resumed);
}

// A trip to another window and back within one pass (a slow pass, or the
// game minimised and standing still) lands in one event poll: its two reports
// run microseconds apart, and it still pauses.
TEST_F(PauseRules, AFocusLostAndBackWithinOnePassStillPauses)
{
    focusTrip();
    EXPECT_EQ(follow(), PauseChange::Paused);
    EXPECT_EQ(pressP(), PauseChange::Resumed);
    EXPECT_EQ(follow(), PauseChange::None) << "the loss counts once";
}

// A desktop without a window manager takes the focus away and gives it back
// when play grabs the pointer: no one left, so the game plays on. Forgiven is
// only a loss that comes back in the first poll after the grab, or within a
// tenth of a second of it when that poll came too early to hear of it.
TEST_F(PauseRules, TheWindowSystemsFocusFlickerAtTheGrabIsNoLoss)
{
    grab();
    focusTrip();
    EXPECT_EQ(follow(), PauseChange::None);
    EXPECT_FALSE(pause.paused());

    grab();
    poll(0.01);  // the first poll, before the server answered
    focusTrip();
    EXPECT_EQ(follow(), PauseChange::None);

    focusTrip();
    EXPECT_EQ(follow(), PauseChange::Paused) << "a trip in a later poll is the player's";
    pressP();

    grab();
    focusTrip(false);
    report(true);
    poll();
    EXPECT_EQ(follow(), PauseChange::Paused) << "a loss that outlasts the grab's poll";
    pressP();

    focusTrip(false);  // a real loss, still unread when the game grabs again
    grab();
    focusTrip();
    EXPECT_EQ(follow(), PauseChange::Paused);
}

// A game whose window never had the focus (started behind another window)
// plays on: only losing the focus pauses.
TEST_F(PauseRules, AWindowThatNeverHadTheFocusPlaysOn)
{
    resetInput(320, 180);
    windowFocused = false;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(follow(), PauseChange::None);
    EXPECT_FALSE(pause.paused());
}

// Resume in the pause menu goes on; the click that took it is no shot, since
// the buttons count as up until pressed again.
TEST_F(PauseRules, ResumeFromTheMenuFiresNothing)
{
    pressP();
    click();
    pause.resume();
    EXPECT_FALSE(pause.paused());
    EXPECT_FALSE(mouseHeld[kMouseLeft]);
    EXPECT_EQ(pause.playTime(0.5f), 0.0f) << "the first step after it runs no time";
}

// The fire button held down as P pauses: the pause holds until the player
// goes on, and then the held button fires nothing until pressed again.
TEST_F(PauseRules, AButtonHeldThroughThePauseNeitherResumesNorFires)
{
    click();
    EXPECT_EQ(follow(), PauseChange::None) << "a click in play is the weapon's";
    EXPECT_EQ(pressP(), PauseChange::Paused);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(follow(), PauseChange::None);
    EXPECT_EQ(pressP(), PauseChange::Resumed);
    EXPECT_FALSE(mouseHeld[kMouseLeft]);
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

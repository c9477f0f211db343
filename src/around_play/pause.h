// Pausing play. P pauses and resumes; losing the window's focus (Alt+Tab, a
// click on another window, minimising) pauses too, as does a gamepad pulled
// out, and play resumes only when
// the player asks: P, or Resume in the pause menu, which fires no shot. Read once at the top of a pass, before the play step:
// a paused game runs no play step, so nothing moves and no timer of play
// runs. No GL here.
#pragma once

enum class PauseChange { None, Paused, Resumed };

class Pause {
public:
    // The pause action's press (as the key router gave it) and a loss of
    // the focus or of a pad since the last pass; says what changed this
    // pass. Only a loss pauses: a game that never had the focus plays on.
    PauseChange decide(bool pausePressed, bool lost);
    bool paused() const { return paused_; }
    // The player chose to play on from the pause menu.
    void resume();
    // The time the play step runs for: `dt`, or none for the first step after
    // a pause, whose `dt` holds a wait of the pause screen.
    float playTime(float dt);

private:
    bool paused_ = false;
    bool justResumed_ = false;
};

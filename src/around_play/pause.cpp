#include "around_play/pause.h"

#include "input.h"

PauseChange Pause::decide(bool pausePressed, bool lost)
{
    if (!paused_) {
        if (!lost && !pausePressed) return PauseChange::None;
        paused_ = true;
        return PauseChange::Paused;
    }
    if (!pausePressed) return PauseChange::None;
    resume();
    return PauseChange::Resumed;
}

// The buttons count as up until pressed again: neither the click that
// resumes nor a button held through the pause is a shot.
void Pause::resume()
{
    for (bool& button : mouseHeld) button = false;
    paused_ = false;
    justResumed_ = true;
}

float Pause::playTime(float dt)
{
    if (!justResumed_) return dt;
    justResumed_ = false;
    return 0.0f;
}

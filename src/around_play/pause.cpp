#include "around_play/pause.h"

#include "actions.h"
#include "input.h"

PauseChange Pause::follow(bool focused)
{
    const bool lostFocus = consumeFocusLoss();
    const bool pPressed = consumeBoundPress(Action::Pause);
    // A click without the focus is not the game's: it went to bring the
    // window forward.
    const bool clicked = consumeMousePress(kMouseLeft) && focused;
    if (!paused_) {
        if (!lostFocus && !pPressed) return PauseChange::None;
        paused_ = true;
        return PauseChange::Paused;
    }
    if (!pPressed && !clicked) return PauseChange::None;
    // The buttons count as up until pressed again: neither the click that
    // resumes nor a button held through the pause is a shot.
    for (bool& button : mouseHeld) button = false;
    paused_ = false;
    justResumed_ = true;
    return PauseChange::Resumed;
}

float Pause::playTime(float dt)
{
    if (!justResumed_) return dt;
    justResumed_ = false;
    return 0.0f;
}

#include "pause.h"

#include "input.h"

PauseChange Pause::follow(bool focused)
{
    const bool lostFocus = consumeFocusLoss();
    const bool pPressed = consumeKeyPress(kKeyP);
    if (!paused_) {
        if (!lostFocus && !pPressed) return PauseChange::None;
        paused_ = true;
        return PauseChange::Paused;
    }
    // The click that resumes is no shot: the button counts as up until it is
    // pressed again.
    const bool clicked = mouseHeld[kMouseLeft] && focused;
    if (!pPressed && !clicked) return PauseChange::None;
    mouseHeld[kMouseLeft] = false;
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

void Pause::reset()
{
    consumeFocusLoss();
    paused_ = false;
    justResumed_ = false;
}

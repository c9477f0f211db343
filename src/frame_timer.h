// The frame clock and the once-a-second frame-time report. The clock is a plain
// function pointer so tests can drive time without waiting.
#pragma once

using FrameClock = double (*)();

// Seconds on the game's clock: the monotonic clock since the process started,
// unless replaced.
double frameClockNow();
void setFrameClock(FrameClock clock);

// Counts one play pass; once at least a second has passed since the current
// report window began, prints "%f ms/frame" and moves the window on by exactly
// one second, so a long stall is followed by one catch-up report per pass.
void frameTimer();

// Back to the start state: reference 0, count 0 (tests).
void resetFrameTimer();

// The report window starts anew now, with nothing counted: play goes on after
// a pause or a new game starts, and the time in between was no play (it would
// otherwise be caught up with a report a pass).
void restartFrameTimer();

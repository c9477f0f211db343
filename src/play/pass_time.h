// The time one pass of play may run. The main loop measures it; a pass
// measured longer than this (the game was stopped: Ctrl+Z, a debugger, a
// machine asleep) plays this long, in the live game and in its recording
// alike, so a demo's reader can refuse anything longer as damage. The demo
// session decides every pass's time (demo_session.h).
#pragma once

#include <algorithm>

constexpr float kLongestPassSeconds = 3600.0f;

inline float limitedPassTime(float measured) { return std::min(measured, kLongestPassSeconds); }

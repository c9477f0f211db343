// The gamepads, through SDL's game controller support (SDL is already the
// sound's): started once before play with the game's own quit signals kept,
// every pad connected listened to, their state taken once a pass. A pad
// plugged in during play works at once; one pulled out is a loss the pause
// reads, as it reads a lost focus. No GL here.
#pragma once

#include "gamepad/pad_state.h"

#include <iosfwd>
#include <string>

// Starts the game controller support: the mappings SDL_GAMECONTROLLERCONFIG
// holds (SDL reads it), then those in `mappingsFile` if there is one. False,
// after one line on `out`, when it cannot start: the game plays on with the
// mouse and the keyboard.
bool startGamepads(const std::string& mappingsFile, std::ostream& out);
void stopGamepads();
// The pads' events (one plugged in, one pulled out) and their state, once a
// pass. The first pad ever connected says its name in one line on `out`.
void pollGamepads(std::ostream& out);
// Every pad that can shakes, at `strength` from 0 to 1, for `seconds`.
void rumblePads(float strength, float seconds);

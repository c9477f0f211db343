// The gamepads, through SDL's game controller support (SDL is already the
// sound's): started once before play with the game's own quit signals kept,
// every pad connected listened to, their state taken once a pass. A pad
// plugged in during play works at once; one pulled out is a loss the pause
// reads, as it reads a lost focus. No GL here.
#pragma once

#include "gamepad/pad_inputs.h"

#include <glm/glm.hpp>

#include <iosfwd>
#include <string>

// All pads together, as the last poll left them: a button held on any pad,
// the stick tilted furthest.
struct PadState {
    bool held[kPadInputCount] = {};
    glm::vec2 leftStick{0.0f};   // -1 to 1; right and down are positive
    glm::vec2 rightStick{0.0f};
    int connected = 0;
};
extern PadState pads;

// Set when a pad's input goes down; cleared by its reader, or dropped with
// the rest of a screen's unread input.
extern bool padPressed[kPadInputCount];
bool consumePadPress(int input);
// A pad was pulled out since this was last read.
bool consumePadLoss();
void dropPadPresses();
// Every pad's buttons and triggers held now count as up until let go and
// pressed again, as the mouse's do when play goes on after a pause.
void letGoOfPads();
// The left stick pushed over to one side since it last stood near the
// middle: a menu's move, as a D-pad press (kPadUp to kPadRight).
bool consumeStickMove(int direction);

// Starts the game controller support: the mappings SDL_GAMECONTROLLERCONFIG
// holds (SDL reads it), then those in `mappingsFile` if there is one. False,
// after one line on `out`, when it cannot start: the game plays on with the
// mouse and the keyboard.
bool startGamepads(const std::string& mappingsFile, std::ostream& out);
void stopGamepads();
// The pads' events (one plugged in, one pulled out) and their state, once a
// pass. The first pad ever connected says its name in one line on `out`.
void pollGamepads(std::ostream& out);
// A press, a stick's menu move or a loss polled and not yet read: what a
// paused game, looking at the pads between its passes, wakes for.
bool padInputWaiting();
// Every pad that can shakes, at `strength` from 0 to 1, for `seconds`.
void rumblePads(float strength, float seconds);

// The pads' state as the pass reads it: what is held and tilted, the presses
// and the stick's menu moves waiting for their reader. Plain tables that the
// SDL poll (gamepads.cpp) fills and the actions, the menus and a demo read,
// so that the rules read a pad without SDL.
#pragma once

#include "gamepad/pad_inputs.h"

#include <glm/glm.hpp>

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
// A press, a stick's menu move or a loss polled and not yet read: what a
// paused game, looking at the pads between its passes, wakes for.
bool padInputWaiting();

// The poll's side: every pad's state read now, which becomes `pads` with its
// new presses and the stick's moves noted, and a pad pulled out.
void takePadState(PadState now);
void notePadLoss();
// A button's press from its event: pressed, and let go first if it was held
// through a pause.
void notePadPress(int input);

// The input one play step reads, as a demo pass holds it: the actions held
// (walking, sprint, the trigger), the HUD's press, and the mouse look's turn.
// Read from the pass's actions and the pointer once the input step has taken
// them, or put there in place of the player's.
#pragma once

#include "demo/demo_format.h"

// The pass's input as the actions and the pointer hold it now, with its time.
DemoPass readPassInput(float dt, int windowWidth, int windowHeight);

// A recorded pass's input as the pass's: the look turns by the recorded
// offset from the rest position of this window, whatever its size.
void writePassInput(const DemoPass& pass, int windowWidth, int windowHeight);

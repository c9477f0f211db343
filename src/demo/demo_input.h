// The input one play step reads, as a demo pass holds it: the walk keys,
// sprint, the trigger, H, and the mouse look's turn. Read from the input
// tables after the pointer has been read for the pass, or put into them in
// place of the player's.
#pragma once

#include "demo/demo_format.h"

// The pass's input as the tables hold it now, with its time.
DemoPass readPassInput(float dt, int windowWidth, int windowHeight);

// A recorded pass's input in the tables: the look turns by the recorded
// offset from the rest position of this window, whatever its size.
void writePassInput(const DemoPass& pass, int windowWidth, int windowHeight);

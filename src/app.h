// The program's entry: settings, the window with its OpenGL context, the main
// loop and the goodbye line. The game objects and the per-frame game step
// belong to the game flow (game_flow.h).
#pragma once

#include "screen.h"

// Runs the whole game and returns the process exit status.
int runGame();

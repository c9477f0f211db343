// The program's entry: settings, the window with its OpenGL context, the main
// loop and the goodbye line. The game objects and the per-frame game step
// belong to the game flow (game_flow.h).
#pragma once

struct GLFWwindow;

// The one game window; read by the main loop and the cursor handling.
extern GLFWwindow* window;
// The configured window size as floats; they place the HUD and end-screen text.
extern float screenWidth;
extern float screenHeight;

// Runs the whole game and returns the process exit status.
int runGame();

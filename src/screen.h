// The game window and its configured size, shared by the parts that place
// things on the screen or move the cursor.
#pragma once

struct GLFWwindow;

// The one game window; null until start-up has created it (and in tests).
extern GLFWwindow* window;
// The configured window size as floats; they place the HUD and end-screen
// text, and their integer halves are the cursor's rest position.
extern float screenWidth;
extern float screenHeight;

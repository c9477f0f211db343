// Full screen at a key: F11, or Alt+Enter, switches the game's window between
// a window and the whole of the monitor it stands on, at that monitor's mode;
// going back restores the window's earlier size and place. The `fullscreen`
// setting only gives the start; the key does not write it back. The picture
// follows as it follows any resize.
#pragma once

struct GLFWwindow;

// Read in the main loop's pass before the game step, so that Alt+Enter is
// taken for this and never for the end screen's Enter.
void toggleFullscreenOnKeys(GLFWwindow* window);

// The switch itself (the keys, and tests).
void toggleFullscreen(GLFWwindow* window);

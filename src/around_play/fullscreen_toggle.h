// Full screen: the full-screen action (F11), or Alt+Enter, as the key router
// gives it, switches the game's window between a window and the whole of the
// monitor it stands on, at that monitor's mode; going back restores the
// window's earlier size and place. The `fullscreen` setting only gives the
// start; the key does not write it back. The picture follows as it follows
// any resize.
#pragma once

struct GLFWwindow;

void toggleFullscreen(GLFWwindow* window);

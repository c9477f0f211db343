// The window's size and whether it is minimised, as the window system last
// reported them, and what the main loop makes of them: a new size to follow,
// or a minimised window that nothing can be drawn into.
#pragma once

struct GLFWwindow;

struct WindowSize {
    int framebufferWidth = 0;  // pixels: the render targets and the viewport
    int framebufferHeight = 0;
    int width = 0;             // window-system coordinates: the pointer
    int height = 0;
    bool minimised = false;
};

// Kept up to date by the callbacks below, which run inside the event poll, so
// a pass asks the window system nothing.
extern WindowSize reportedWindow;

// Start-up: reads the window's state once, then installs the callbacks.
void followWindowReports(GLFWwindow* window);
void framebufferSizeCallback(GLFWwindow* window, int width, int height);
void windowSizeCallback(GLFWwindow* window, int width, int height);
void windowIconifyCallback(GLFWwindow* window, int iconified);

// A minimised window, or one whose framebuffer is empty, gets no play pass:
// there is nowhere to draw, and the player cannot see the game.
bool drawable(const WindowSize& size);

// The game must follow `now`: it can be drawn into and differs from the size
// the game is laid out for (screenWidth, screenHeight, windowWidth and
// windowHeight). An empty size is never followed.
bool needsRelayout(const WindowSize& now);

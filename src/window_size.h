// The window's size as the window system has it at the start of a pass, and
// what the main loop makes of it: a new size to follow, or a minimised window
// that nothing can be drawn into.
#pragma once

struct GLFWwindow;

struct WindowSize {
    int framebufferWidth = 0;  // pixels: the render targets and the viewport
    int framebufferHeight = 0;
    int width = 0;             // window-system coordinates: the pointer
    int height = 0;
    bool minimised = false;
};

// Asks the window system; `window` must be the game window.
WindowSize readWindowSize(GLFWwindow* window);

// The configured size of a new window, as start-up lays everything out for it.
WindowSize configuredWindowSize(int width, int height);

// A minimised window, or one whose framebuffer is empty, gets no play pass:
// there is nowhere to draw, and the player cannot see the game.
bool drawable(const WindowSize& size);

// The game must follow `now`: it can be drawn into and differs from `current`,
// the size the game is laid out for. An empty size is never followed.
bool needsRelayout(const WindowSize& now, const WindowSize& current);

// The game window and its current size, shared by the parts that place things
// on the screen or move the pointer. Both sizes start as the configured one and
// follow the window when the window system resizes it.
#pragma once

struct GLFWwindow;

// The one game window; null until start-up has created it (and in tests).
inline GLFWwindow* window = nullptr;
// The framebuffer's size in pixels, as floats: the render targets, the
// viewport and the HUD and end-screen text are laid out for it.
inline float screenWidth = 1920.0f;
inline float screenHeight = 1080.0f;
// The window's size in the window system's coordinates, which pointer
// positions use; its integer halves are the pointer's rest position. The same
// as the framebuffer's size unless the desktop scales windows.
inline int windowWidth = 1920;
inline int windowHeight = 1080;

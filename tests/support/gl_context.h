// A real OpenGL 4.3 core context for tests (Mesa under Xvfb), created once per
// test process on first use and kept until the process ends. It is a debug
// context: every GL error fails the test that is running, at the call that
// made it.
#pragma once

struct GLFWwindow;

// Makes a context current and loads the GL entry points. The window is hidden
// unless `visible` is asked for on the first call. Returns the window.
GLFWwindow* ensureGlContext(bool visible = false, int width = 320, int height = 180);

// Pumps the window system's events for about `seconds`.
void pumpEvents(double seconds);

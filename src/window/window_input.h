// The window's side of the input: GLFW's callbacks, which fill the tables of
// input.h, the event polls they run in, and the pointer, which the window
// system moves and grabs. The live game's only; the rules read the tables.
#pragma once

struct GLFWwindow;

void keyCallback(GLFWwindow* window, int key, int scancode, int action, int mods);
// The character a key press typed, on the player's layout.
void charCallback(GLFWwindow* window, unsigned int codepoint);
void mouseButtonCallback(GLFWwindow* window, int button, int action, int mods);
void cursorPosCallback(GLFWwindow* window, double x, double y);
void scrollCallback(GLFWwindow* window, double x, double y);
// Notes the focus as noteWindowFocus does, at GLFW's time.
void windowFocusCallback(GLFWwindow* window, int focused);

// The main loop's event polls and waits, in which the input callbacks run.
// They count the polls, so that the grab's flicker is told by the poll it
// lands in: the callbacks of one poll all run within microseconds, however
// long the pass before it took, so the time between a loss and its return
// cannot tell a flicker from a trip to another window.
void pollWindowEvents();
// True when the window system woke it before `timeout`: GLFW's wait ends
// early only when the window has something to tell.
bool waitWindowEvents(double timeout);

// Start-up: reads the focus once, then follows it through the callback.
void followWindowFocus(GLFWwindow* window);
// The pointer entering the window: its position then says where it came in,
// not how the mouse moved, so the next play frame starts from the centre.
void cursorEnterCallback(GLFWwindow* window, int entered);

// Every play frame, before the physics: records where the pointer is now (the
// window centre plus the mouse's movement since the last frame) as the cursor
// position, then moves the pointer back to the centre. The position is asked
// of the window system here because its reports cannot be relied on for this:
// X11 does not report the program's own pointer moves, and GLFW drops a report
// equal to the one before, so a mouse moving steadily (the same offset every
// frame) would turn the view only once. The reader (the player's mouse look)
// puts the stored position back at the centre once it has used it.
// Without the focus the pointer belongs to the other windows: it is neither
// read nor moved, and the stored position stays at the centre, so the view
// does not turn. The first frame with the focus back, like the first after
// centerCursor, only puts the pointer at the centre, so neither the way the
// pointer came back nor where it was at start-up turns the view.
// `width` and `height` are the window's size; `window` may be null (tests):
// then only the stored position counts.
void recentreCursor(GLFWwindow* window, int width, int height);

// Start-up and a resized window: moves the pointer to the centre (when the
// window has the focus) and stores the centre as the cursor position, so the
// next frame turns the view by nothing.
void centerCursor(GLFWwindow* window, int width, int height);

// Mouse look on: the pointer is hidden and kept in the window while it has the
// focus, and given back to the desktop whenever the focus goes. Off (the end
// screen): the ordinary pointer.
void captureCursor(GLFWwindow* window);
void releaseCursor(GLFWwindow* window);

// Asks for the mouse's own motion, before the desktop's pointer acceleration
// bends it, while the pointer is held (it changes nothing of the free
// pointer), where the system has it; `on` false gives the desktop's motion.
// Says whether raw motion is now on. Start-up and the "Raw mouse input" option.
bool useRawMouseMotion(GLFWwindow* window, bool on);

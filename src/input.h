// Keyboard and mouse state. The window callbacks only record what happened in
// these tables; the parts of the frame that need input read them when they run.
#pragma once

struct GLFWwindow;

constexpr int kKeyCount = 348;        // GLFW key codes 0 to 347
constexpr int kMouseButtonCount = 7;  // GLFW mouse buttons 0 to 6

// GLFW codes of the keys and the button the game reacts to.
constexpr int kKeyEscape = 256;
constexpr int kKeyH = 72;
constexpr int kKeyW = 87;
constexpr int kKeyA = 65;
constexpr int kKeyS = 83;
constexpr int kKeyD = 68;
constexpr int kKeyLeftShift = 340;
constexpr int kMouseLeft = 0;

// Set when a key goes down, cleared when it goes up or when a reader consumes it.
extern bool keysPressed[kKeyCount];
// The key is down (a press or repeat was its last event).
extern bool keysHeld[kKeyCount];
extern bool mouseHeld[kMouseButtonCount];
// Last cursor position in window pixels.
extern double cursorX;
extern double cursorY;

void keyCallback(GLFWwindow* window, int key, int scancode, int action, int mods);
void mouseButtonCallback(GLFWwindow* window, int button, int action, int mods);
void cursorPosCallback(GLFWwindow* window, double x, double y);

// Reads a key's press and clears it, so each press is seen by one reader once.
bool consumeKeyPress(int key);

// Moves the cursor to the window centre (sizes halved by integer division) and
// stores that centre as the cursor position. The store matters: X11 does not
// report a cursor move made by the program, so without it the last real mouse
// offset would keep turning the view every frame. `window` may be null (tests).
void centerCursor(GLFWwindow* window, int width, int height);

// Clears every table and puts the cursor at the centre of a width x height window.
void resetInput(int width, int height);

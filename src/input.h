// Keyboard and mouse state. The window callbacks only record what happened in
// these tables; the parts of the frame that need input read them when they run.
#pragma once

struct GLFWwindow;

constexpr int kKeyCount = 349;        // GLFW key codes 0 to 348 (the Menu key, its last)
constexpr int kMouseButtonCount = 7;  // GLFW mouse buttons 0 to 6

// GLFW codes of the keys and the button the game reacts to (input.cpp checks
// each against GLFW's name for it).
constexpr int kKeyEscape = 256;
constexpr int kKeyH = 72;
constexpr int kKeyW = 87;
constexpr int kKeyA = 65;
constexpr int kKeyS = 83;
constexpr int kKeyD = 68;
constexpr int kKeyLeftShift = 340;
constexpr int kKeyF3 = 292;  // the frame counter
constexpr int kKeyP = 80;    // pause
constexpr int kKeyEnter = 257;         // play again; with Alt, full screen
constexpr int kKeyKeypadEnter = 335;
constexpr int kKeyF11 = 300;           // full screen
constexpr int kMouseLeft = 0;

// Set when a key goes down; cleared only when a reader consumes it, so a tap
// that goes down and up within one event poll still counts once.
extern bool keysPressed[kKeyCount];
// Set when Enter goes down with Alt held (the full-screen key), from the
// event's own modifiers: Alt and Enter tapped within one poll still count.
// Enter's press is in keysPressed as well; the reader of this consumes both.
extern bool altEnterPressed;
// The key is down (a press or repeat was its last event).
extern bool keysHeld[kKeyCount];
extern bool mouseHeld[kMouseButtonCount];
// Set when a button goes down; cleared only when a reader consumes it, as for
// the keys: what a screen does on a click, rather than while a button is held.
extern bool mousePressed[kMouseButtonCount];
// Last cursor position in window pixels.
extern double cursorX;
extern double cursorY;

void keyCallback(GLFWwindow* window, int key, int scancode, int action, int mods);
void mouseButtonCallback(GLFWwindow* window, int button, int action, int mods);
void cursorPosCallback(GLFWwindow* window, double x, double y);
// Whether the game window has the keyboard focus, as the window system last
// reported it (windowFocusCallback).
extern bool windowFocused;
void windowFocusCallback(GLFWwindow* window, int focused);
// The callback's work, with the time of the report in seconds.
void noteWindowFocus(bool focused, double now);
// Set when the window loses the focus; cleared only by its reader, so a focus
// lost and given back within one event poll, or while the game stood still
// minimised, is still seen once. The one loss that is forgotten is the window
// system's own flicker as it settles a pointer grab of the game's: a loss and
// its return reported in the first event poll after captureCursor, or within
// a tenth of a second of it.
extern bool focusLost;
bool consumeFocusLoss();

// The main loop's event polls and waits, in which the input callbacks run.
// They count the polls, so that the grab's flicker is told by the poll it
// lands in: the callbacks of one poll all run within microseconds, however
// long the pass before it took, so the time between a loss and its return
// cannot tell a flicker from a trip to another window.
void pollWindowEvents();
// True when the window system woke it before `timeout`: GLFW's wait ends
// early only when the window has something to tell.
bool waitWindowEvents(double timeout);
// The count itself, for a poll made another way (tests).
void noteEventPoll();
// The game grabbed the pointer at `now`: the flicker that follows is forgiven.
void noteCursorGrab(double now);
// Start-up: reads the focus once, then follows it through the callback.
void followWindowFocus(GLFWwindow* window);
// The pointer entering the window: its position then says where it came in,
// not how the mouse moved, so the next play frame starts from the centre.
void cursorEnterCallback(GLFWwindow* window, int entered);

// Reads a key's press and clears it, so each press is seen by one reader once.
bool consumeKeyPress(int key);
bool consumeMousePress(int button);

// The game changes screen (play, the pause screen, the end screen, a new
// game): every press the screen before did not read was meant for it, and is
// dropped (a pad's too), with a focus lost or a pad pulled out while it
// showed. What is held stays held.
void dropUnreadInput();

// The cursor's rest position: the window centre, sizes halved by integer division.
int cursorRestX(int width);
int cursorRestY(int height);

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

// Clears every table and puts the cursor at the centre of a width x height window.
void resetInput(int width, int height);

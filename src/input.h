// Keyboard and mouse state. The window callbacks (window_input.h) only record
// what happened in these tables; the parts of the frame that need input read
// them when they run. Plain data: the rules read them without a window.
#pragma once

#include "controls/key_codes.h"

#include <string>

constexpr int kKeyCount = KeyCode::Menu + 1;  // the key codes, 0 to the Menu key's, the last
constexpr int kMouseButtonCount = 7;          // the mouse's buttons 0 to 6

// The keys and the button the game reacts to (key_codes.h has every key's
// code; window_input.cpp holds them to GLFW's).
constexpr int kKeyEscape = KeyCode::Escape;
constexpr int kKeyH = KeyCode::H;
constexpr int kKeyW = KeyCode::W;
constexpr int kKeyA = KeyCode::A;
constexpr int kKeyS = KeyCode::S;
constexpr int kKeyD = KeyCode::D;
constexpr int kKeyLeftShift = KeyCode::LeftShift;
constexpr int kKeyF3 = KeyCode::F3;    // the frame counter
constexpr int kKeyP = KeyCode::P;      // pause
constexpr int kKeyEnter = KeyCode::Enter;  // play again; with Alt, full screen
constexpr int kKeyKeypadEnter = KeyCode::KeypadEnter;
constexpr int kKeyF11 = KeyCode::F11;  // full screen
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
// The mouse wheel's turn since its reader last took it, in notches (a
// touchpad's in parts of one): more than 0 away from the player.
extern double wheelTurned;
double consumeWheelTurn();
// The characters typed since their reader last took them, as the window
// system gave them (a layout's own letters, a dead key's result), the first
// kTypedCapacity of them; and Backspace's presses and auto-repeats, which a
// text field erases by. Only a field being edited reads them; every other
// screen's pass drops them.
constexpr int kTypedCapacity = 64;
extern char32_t charsTyped[kTypedCapacity];
extern int charsTypedCount;
extern int erasesTyped;
void noteCharTyped(char32_t character);
std::u32string consumeCharsTyped();
int consumeErases();

// Last cursor position in window pixels.
extern double cursorX;
extern double cursorY;

// Whether the game window has the keyboard focus, as the window system last
// reported it (windowFocusCallback).
extern bool windowFocused;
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

// The count itself, for a poll made another way (tests).
void noteEventPoll();
// The game grabbed the pointer at `now`: the flicker that follows is forgiven.
void noteCursorGrab(double now);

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


// Stores the cursor at the rest position of a width x height window.
void storeCursorAtRest(int width, int height);
// The next play frame with the focus starts the mouse look from the centre
// instead of reading the pointer: after start-up, a resize, or a time without
// the focus, where the pointer is has nothing to do with a turn.
extern bool restartLook;
// Clears every table and puts the cursor at the centre of a width x height
// window, the look to start there.
void resetInput(int width, int height);

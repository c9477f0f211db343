#include "input.h"

#include "gamepad/gamepads.h"

#include <GLFW/glfw3.h>

static_assert(kKeyCount == GLFW_KEY_LAST + 1, "the key tables hold every key GLFW names");
// input.h names the game's keys without GLFW's header; the build holds them to GLFW's names.
static_assert(kKeyEscape == GLFW_KEY_ESCAPE && kKeyH == GLFW_KEY_H && kKeyW == GLFW_KEY_W &&
                  kKeyA == GLFW_KEY_A && kKeyS == GLFW_KEY_S && kKeyD == GLFW_KEY_D &&
                  kKeyLeftShift == GLFW_KEY_LEFT_SHIFT && kKeyF3 == GLFW_KEY_F3 && kKeyP == GLFW_KEY_P &&
                  kKeyEnter == GLFW_KEY_ENTER && kKeyKeypadEnter == GLFW_KEY_KP_ENTER &&
                  kKeyF11 == GLFW_KEY_F11,
              "the game's key codes are GLFW's");
static_assert(kMouseLeft == GLFW_MOUSE_BUTTON_LEFT, "the game's mouse button is GLFW's left");

bool keysPressed[kKeyCount] = {};
bool altEnterPressed = false;
bool keysHeld[kKeyCount] = {};
bool mouseHeld[kMouseButtonCount] = {};
bool mousePressed[kMouseButtonCount] = {};
double cursorX = 1920 / 2;
double cursorY = 1080 / 2;
bool windowFocused = false;
bool focusLost = false;

namespace {
// The next play frame with the focus starts the mouse look from the centre
// instead of reading the pointer: after start-up, a resize, or a time without
// the focus, where the pointer is has nothing to do with a turn.
bool restartLook = true;

// On a desktop without a window manager, the pointer grab at the start of
// play takes the focus away and gives it back within a millisecond: the
// window system settling, not the player leaving. Both reports land in the
// first event poll after the grab, unless that poll came before the server
// answered; then they come within moments of the grab.
constexpr double kGrabSettling = 0.1;
long eventPolls = 0;         // polls finished
long grabPoll = -1;          // the polls finished when the game grabbed the pointer
double grabbedAt = -1.0e9;
bool lossInGrabSettling = false;

bool settlingGrab(double now) { return eventPolls == grabPoll || now - grabbedAt < kGrabSettling; }

void storeCentre(int width, int height)
{
    cursorX = cursorRestX(width);
    cursorY = cursorRestY(height);
}

// Moving the pointer needs the focus; the stored position never does.
void warpToCentre(GLFWwindow* window, int width, int height)
{
    if (window) glfwSetCursorPos(window, cursorRestX(width), cursorRestY(height));
    storeCentre(width, height);
}
}  // namespace

void keyCallback(GLFWwindow*, int key, int, int action, int mods)
{
    if (key < 0 || key >= kKeyCount) return;  // GLFW_KEY_UNKNOWN is -1
    if (action == GLFW_PRESS || action == GLFW_REPEAT) {
        // An auto-repeat of a key already down is not a new press.
        if (!keysHeld[key]) keysPressed[key] = true;
        const bool enter = key == kKeyEnter || key == kKeyKeypadEnter;
        if (enter && !keysHeld[key] && (mods & GLFW_MOD_ALT)) altEnterPressed = true;
        keysHeld[key] = true;
    } else if (action == GLFW_RELEASE) {
        // A release leaves the press for its reader: a quick tap, pressed and
        // let go between two passes, must still count once (long frames make
        // such taps common).
        keysHeld[key] = false;
    }
}

void mouseButtonCallback(GLFWwindow*, int button, int action, int)
{
    if (button < 0 || button >= kMouseButtonCount) return;
    const bool down = action == GLFW_PRESS || action == GLFW_REPEAT;
    if (down && !mouseHeld[button]) mousePressed[button] = true;
    mouseHeld[button] = down;
}

void cursorPosCallback(GLFWwindow*, double x, double y)
{
    cursorX = x;
    cursorY = y;
}

void noteWindowFocus(bool focused, double now)
{
    windowFocused = focused;
    if (!focused) {
        // A loss already waiting for its reader is the player's, whatever follows.
        if (!focusLost) lossInGrabSettling = settlingGrab(now);
        focusLost = true;
    } else if (focusLost && lossInGrabSettling && settlingGrab(now)) {
        focusLost = false;
    }
}

void windowFocusCallback(GLFWwindow*, int focused) { noteWindowFocus(focused == GLFW_TRUE, glfwGetTime()); }

void pollWindowEvents()
{
    glfwPollEvents();
    noteEventPoll();
}

bool waitWindowEvents(double timeout)
{
    const double start = glfwGetTime();
    glfwWaitEventsTimeout(timeout);
    noteEventPoll();
    return glfwGetTime() - start < timeout;
}

void noteEventPoll() { ++eventPolls; }

void noteCursorGrab(double now)
{
    grabPoll = eventPolls;
    grabbedAt = now;
}

bool consumeFocusLoss()
{
    const bool lost = focusLost;
    focusLost = false;
    return lost;
}

void followWindowFocus(GLFWwindow* window)
{
    windowFocused = glfwGetWindowAttrib(window, GLFW_FOCUSED) == GLFW_TRUE;
    glfwSetWindowFocusCallback(window, windowFocusCallback);
}

void cursorEnterCallback(GLFWwindow*, int entered)
{
    if (entered) restartLook = true;
}

bool consumeKeyPress(int key)
{
    const bool pressed = keysPressed[key];
    keysPressed[key] = false;
    return pressed;
}

bool consumeMousePress(int button)
{
    const bool pressed = mousePressed[button];
    mousePressed[button] = false;
    return pressed;
}

void dropUnreadInput()
{
    for (bool& k : keysPressed) k = false;
    for (bool& b : mousePressed) b = false;
    altEnterPressed = false;
    focusLost = false;
    dropPadPresses();
}

int cursorRestX(int width) { return width / 2; }

int cursorRestY(int height) { return height / 2; }

void recentreCursor(GLFWwindow* window, int width, int height)
{
    if (!window) return;
    if (!windowFocused) {
        storeCentre(width, height);  // drops whatever the pointer did over the window
        restartLook = true;
        return;
    }
    if (restartLook) {
        restartLook = false;
        warpToCentre(window, width, height);
        return;
    }
    glfwGetCursorPos(window, &cursorX, &cursorY);
    glfwSetCursorPos(window, cursorRestX(width), cursorRestY(height));
}

void centerCursor(GLFWwindow* window, int width, int height)
{
    warpToCentre(window, width, height);
    restartLook = true;
}

// GLFW's disabled cursor does for the focus what a mouse look needs: while the
// window has it, the pointer is hidden and grabbed, so a quick turn during a
// long frame cannot carry it out of the window (and a click with it onto
// another one); when the focus goes, the grab is let go and the pointer shown.
void captureCursor(GLFWwindow* window)
{
    if (!window) return;
    glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_DISABLED);
    noteCursorGrab(glfwGetTime());
}

void releaseCursor(GLFWwindow* window)
{
    if (window) glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_NORMAL);
}

void resetInput(int width, int height)
{
    dropUnreadInput();
    for (bool& k : keysHeld) k = false;
    for (bool& b : mouseHeld) b = false;
    centerCursor(nullptr, width, height);
}

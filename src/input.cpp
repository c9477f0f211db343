#include "input.h"

#include <GLFW/glfw3.h>

bool keysPressed[kKeyCount] = {};
bool altEnterPressed = false;
bool keysHeld[kKeyCount] = {};
bool mouseHeld[kMouseButtonCount] = {};
double cursorX = 1920 / 2;
double cursorY = 1080 / 2;
bool windowFocused = false;
bool focusLost = false;

namespace {
// The next play frame with the focus starts the mouse look from the centre
// instead of reading the pointer: after start-up, a resize, or a time without
// the focus, where the pointer is has nothing to do with a turn.
bool restartLook = true;

// A focus that goes and comes back within this long is the window system
// settling, not the player leaving: on a desktop without a window manager,
// the pointer grab at the start of play takes the focus away and gives it
// back within a millisecond. No hand does an Alt+Tab and back that fast.
constexpr double kFocusFlicker = 0.05;
double focusLostAt = 0.0;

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
    mouseHeld[button] = (action == GLFW_PRESS || action == GLFW_REPEAT);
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
        if (!focusLost) focusLostAt = now;
        focusLost = true;
    } else if (focusLost && now - focusLostAt < kFocusFlicker) {
        focusLost = false;
    }
}

void windowFocusCallback(GLFWwindow*, int focused)
{
    noteWindowFocus(focused == GLFW_TRUE, glfwGetTime());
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
    if (window) glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_DISABLED);
}

void releaseCursor(GLFWwindow* window)
{
    if (window) glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_NORMAL);
}

void resetInput(int width, int height)
{
    for (bool& k : keysPressed) k = false;
    for (bool& k : keysHeld) k = false;
    for (bool& b : mouseHeld) b = false;
    altEnterPressed = false;
    focusLost = false;
    centerCursor(nullptr, width, height);
}

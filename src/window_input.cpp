#include "window_input.h"

#include "input.h"

#include <GLFW/glfw3.h>

static_assert(kKeyCount == GLFW_KEY_LAST + 1, "the key tables hold every key GLFW names");

namespace {
// Moving the pointer needs the focus; the stored position never does.
void warpToCentre(GLFWwindow* window, int width, int height)
{
    if (window) glfwSetCursorPos(window, cursorRestX(width), cursorRestY(height));
    storeCursorAtRest(width, height);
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

void followWindowFocus(GLFWwindow* window)
{
    windowFocused = glfwGetWindowAttrib(window, GLFW_FOCUSED) == GLFW_TRUE;
    glfwSetWindowFocusCallback(window, windowFocusCallback);
}

void cursorEnterCallback(GLFWwindow*, int entered)
{
    if (entered) restartLook = true;
}

void recentreCursor(GLFWwindow* window, int width, int height)
{
    if (!window) return;
    if (!windowFocused) {
        storeCursorAtRest(width, height);  // drops whatever the pointer did over the window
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

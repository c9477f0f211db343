#include "input.h"

#include <GLFW/glfw3.h>

bool keysPressed[kKeyCount] = {};
bool keysHeld[kKeyCount] = {};
bool mouseHeld[kMouseButtonCount] = {};
double cursorX = 1920 / 2;
double cursorY = 1080 / 2;

void keyCallback(GLFWwindow*, int key, int, int action, int)
{
    if (key < 0 || key >= kKeyCount) return;  // GLFW_KEY_UNKNOWN is -1
    if (action == GLFW_PRESS || action == GLFW_REPEAT) {
        // An auto-repeat of a key already down is not a new press.
        if (!keysHeld[key]) keysPressed[key] = true;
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
    glfwGetCursorPos(window, &cursorX, &cursorY);
    glfwSetCursorPos(window, cursorRestX(width), cursorRestY(height));
}

void centerCursor(GLFWwindow* window, int width, int height)
{
    if (window) glfwSetCursorPos(window, cursorRestX(width), cursorRestY(height));
    cursorX = cursorRestX(width);
    cursorY = cursorRestY(height);
}

void resetInput(int width, int height)
{
    for (bool& k : keysPressed) k = false;
    for (bool& k : keysHeld) k = false;
    for (bool& b : mouseHeld) b = false;
    centerCursor(nullptr, width, height);
}

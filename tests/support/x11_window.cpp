#include "x11_window.h"

#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>

bool sendKeyTap(GLFWwindow* window, unsigned long keysym)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const KeyCode keycode = XKeysymToKeycode(display, keysym);
    if (keycode == 0) {  // no key of this keyboard makes it
        XCloseDisplay(display);
        return false;
    }
    const Window target = glfwGetX11Window(window);
    XKeyEvent key{};
    key.display = display;
    key.window = target;
    key.root = DefaultRootWindow(display);
    key.subwindow = None;
    key.time = CurrentTime;
    key.same_screen = True;
    key.keycode = keycode;
    key.type = KeyPress;
    bool sent = XSendEvent(display, target, True, KeyPressMask, reinterpret_cast<XEvent*>(&key)) != 0;
    key.type = KeyRelease;
    sent = XSendEvent(display, target, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&key)) != 0 && sent;
    XSync(display, False);
    XCloseDisplay(display);
    return sent;
}

#include "around_play/fullscreen_toggle.h"

#include <GLFW/glfw3.h>

namespace {

// Where the window stood before it took the whole monitor.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
};
WindowPlace windowed;

// The monitor that holds the window's centre; the primary one if none does.
GLFWmonitor* monitorUnder(GLFWwindow* window)
{
    int x = 0, y = 0, width = 0, height = 0;
    glfwGetWindowPos(window, &x, &y);
    glfwGetWindowSize(window, &width, &height);
    const int cx = x + width / 2, cy = y + height / 2;
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    for (int i = 0; i < count; ++i) {
        int mx = 0, my = 0;
        glfwGetMonitorPos(monitors[i], &mx, &my);
        const GLFWvidmode* mode = glfwGetVideoMode(monitors[i]);
        if (mode && cx >= mx && cx < mx + mode->width && cy >= my && cy < my + mode->height) return monitors[i];
    }
    return glfwGetPrimaryMonitor();
}

// A game that started full screen has no window to go back to: it gets one
// of three quarters of the monitor, in its middle.
WindowPlace placeOnMonitor(GLFWmonitor* monitor)
{
    int mx = 0, my = 0;
    glfwGetMonitorPos(monitor, &mx, &my);
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    const int width = mode ? mode->width * 3 / 4 : 1280, height = mode ? mode->height * 3 / 4 : 720;
    return {mx + (mode ? mode->width : width) / 8, my + (mode ? mode->height : height) / 8, width, height};
}

}  // namespace

void toggleFullscreen(GLFWwindow* window)
{
    if (!window) return;
    if (GLFWmonitor* monitor = glfwGetWindowMonitor(window)) {
        if (windowed.width <= 0 || windowed.height <= 0) windowed = placeOnMonitor(monitor);
        glfwSetWindowMonitor(window, nullptr, windowed.x, windowed.y, windowed.width, windowed.height,
                             GLFW_DONT_CARE);
        return;
    }
    glfwGetWindowPos(window, &windowed.x, &windowed.y);
    glfwGetWindowSize(window, &windowed.width, &windowed.height);
    GLFWmonitor* monitor = monitorUnder(window);
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    if (!mode) return;
    glfwSetWindowMonitor(window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
}

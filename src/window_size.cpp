#include "window_size.h"

#include <GLFW/glfw3.h>

WindowSize readWindowSize(GLFWwindow* window)
{
    WindowSize size;
    glfwGetFramebufferSize(window, &size.framebufferWidth, &size.framebufferHeight);
    glfwGetWindowSize(window, &size.width, &size.height);
    // X11 keeps a minimised window's size; other systems report 0 x 0.
    size.minimised = glfwGetWindowAttrib(window, GLFW_ICONIFIED) == GLFW_TRUE;
    return size;
}

WindowSize configuredWindowSize(int width, int height)
{
    WindowSize size;
    size.framebufferWidth = size.width = width;
    size.framebufferHeight = size.height = height;
    return size;
}

bool drawable(const WindowSize& size)
{
    return !size.minimised && size.framebufferWidth > 0 && size.framebufferHeight > 0 && size.width > 0 &&
           size.height > 0;
}

bool needsRelayout(const WindowSize& now, const WindowSize& current)
{
    if (!drawable(now)) return false;
    return now.framebufferWidth != current.framebufferWidth || now.framebufferHeight != current.framebufferHeight ||
           now.width != current.width || now.height != current.height;
}

#include "window/window_size.h"

#include "screen.h"

#include <GLFW/glfw3.h>

WindowSize reportedWindow;

void followWindowReports(GLFWwindow* window)
{
    glfwGetFramebufferSize(window, &reportedWindow.framebufferWidth, &reportedWindow.framebufferHeight);
    glfwGetWindowSize(window, &reportedWindow.width, &reportedWindow.height);
    reportedWindow.minimised = glfwGetWindowAttrib(window, GLFW_ICONIFIED) == GLFW_TRUE;
    glfwSetFramebufferSizeCallback(window, framebufferSizeCallback);
    glfwSetWindowSizeCallback(window, windowSizeCallback);
    glfwSetWindowIconifyCallback(window, windowIconifyCallback);
}

void framebufferSizeCallback(GLFWwindow*, int width, int height)
{
    reportedWindow.framebufferWidth = width;
    reportedWindow.framebufferHeight = height;
}

void windowSizeCallback(GLFWwindow*, int width, int height)
{
    reportedWindow.width = width;
    reportedWindow.height = height;
}

// X11 keeps a minimised window's size; other systems report 0 x 0 as well.
void windowIconifyCallback(GLFWwindow*, int iconified) { reportedWindow.minimised = iconified == GLFW_TRUE; }

bool drawable(const WindowSize& size)
{
    return !size.minimised && size.framebufferWidth > 0 && size.framebufferHeight > 0 && size.width > 0 &&
           size.height > 0;
}

bool needsRelayout(const WindowSize& now)
{
    if (!drawable(now)) return false;
    return float(now.framebufferWidth) != screenWidth || float(now.framebufferHeight) != screenHeight ||
           now.width != windowWidth || now.height != windowHeight;
}

#include "x11_window.h"

#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>

std::string x11WindowId(GLFWwindow* window) { return std::to_string(glfwGetX11Window(window)); }

#pragma once

#include <string>

struct GLFWwindow;

// The X window behind a GLFW window, as the number xdotool's --window takes:
// a test's input can go to its own window by id, whatever other windows the
// tests beside it open, close or give the focus to.
std::string x11WindowId(GLFWwindow* window);

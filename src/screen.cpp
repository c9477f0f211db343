/*
 * Defines the shared window pointer and sizes, starting at 1920 x 1080.
 */
#include "screen.h"

GLFWwindow* window = nullptr;
float screenWidth = 1920.0f;
float screenHeight = 1080.0f;
int windowWidth = 1920;
int windowHeight = 1080;

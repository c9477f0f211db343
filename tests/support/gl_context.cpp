#include "gl_context.h"

#include "engine/render/gl_errors.h"
#include "input.h"
#include "window/window_input.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Any GL error fails the test that is running, at the call that made it.
void failTheRunningTest(const std::string& message) { ADD_FAILURE() << "GL error: " << message; }

}  // namespace

GLFWwindow* ensureGlContext(bool visible, int width, int height)
{
    static GLFWwindow* window = nullptr;
    // Later calls return here, so their visibility and size arguments have no effect.
    if (window) return window;
    // A virtual X server that is still starting (or busy accepting another
    // client) can refuse a connection for a moment: try a few times.
    bool initialised = false;
    // Ten attempts, each failure followed by 200 ms of sleep, wait about 2 seconds in total before
    // giving up.
    for (int attempt = 0; attempt < 10 && !initialised; ++attempt) {
        initialised = glfwInit() == GLFW_TRUE;
        if (!initialised) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    if (!initialised) {
        std::fprintf(stderr, "test: glfwInit failed (is DISPLAY set?)\n");
        std::abort();
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 4);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_DEBUG_CONTEXT, GLFW_TRUE);
    glfwWindowHint(GLFW_VISIBLE, visible ? GLFW_TRUE : GLFW_FALSE);
    window = glfwCreateWindow(width, height, "mudfray-test", nullptr, nullptr);
    if (!window) {
        std::fprintf(stderr, "test: no OpenGL 4.3 core window\n");
        std::abort();
    }
    glfwMakeContextCurrent(window);
    // Makes GLEW load entry points without relying on the old extension string, which a core
    // profile does not offer.
    glewExperimental = GL_TRUE;
    if (glewInit() != GLEW_OK) {
        std::fprintf(stderr, "test: glewInit failed\n");
        std::abort();
    }
    // glewInit() can itself leave a GL error behind in a core profile; the queue is emptied so it
    // is not blamed on a later call.
    while (glGetError() != GL_NO_ERROR) {
    }
    if (!reportGlErrors(failTheRunningTest)) {
        std::fprintf(stderr, "test: the OpenGL context is no debug context\n");
        std::abort();
    }
    return window;
}

void pumpEvents(double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
        pollWindowEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < end);
}

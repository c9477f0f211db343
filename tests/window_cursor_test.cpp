// Real mouse movement into a real window: the per-frame re-centre must leave
// the stored cursor at the centre once the mouse stops, or the view would keep
// turning by the last offset forever.
#include "gl_context.h"
#include "input.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

bool xdotool(const std::string& args) { return std::system(("xdotool " + args + " >/dev/null 2>&1").c_str()) == 0; }

TEST(CursorInRealWindow, ReturnsToCentreAfterMouseStops)
{
    const int width = 320, height = 180;
    GLFWwindow* win = ensureGlContext(true, width, height);
    glfwSetCursorPosCallback(win, cursorPosCallback);
    glfwSetInputMode(win, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
    pumpEvents(0.5);

    int x = 0, y = 0;
    glfwGetWindowPos(win, &x, &y);
    ASSERT_TRUE(xdotool("mousemove " + std::to_string(x + width / 2) + " " + std::to_string(y + height / 2)));
    pumpEvents(0.3);
    centerCursor(win, width, height);
    pumpEvents(0.3);

    ASSERT_TRUE(xdotool("mousemove_relative -- 37 -11"));
    pumpEvents(0.3);
    EXPECT_DOUBLE_EQ(cursorX, width / 2 + 37);
    EXPECT_DOUBLE_EQ(cursorY, height / 2 - 11);

    // The mouse has stopped: a few frames of re-centre and poll.
    for (int frame = 0; frame < 5; ++frame) {
        centerCursor(win, width, height);
        pumpEvents(0.1);
        EXPECT_DOUBLE_EQ(cursorX, width / 2) << "frame " << frame;
        EXPECT_DOUBLE_EQ(cursorY, height / 2) << "frame " << frame;
    }
}

}  // namespace

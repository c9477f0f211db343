// Real key events from the X server through the game's key callback: a tap
// that goes down and up before the next event poll counts once, and a key
// held through several polls (auto-repeat included) counts once.
#include "gl_context.h"
#include "input.h"
#include "window/window_input.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

bool xdotool(const std::string& args) { return std::system(("xdotool " + args + " >/dev/null 2>&1").c_str()) == 0; }

class KeysInRealWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        win = ensureGlContext(true);
        glfwSetKeyCallback(win, keyCallback);
        ASSERT_TRUE(xdotool("search --onlyvisible --name '^mudfray-test$' windowfocus --sync"));
        pumpEvents(0.3);
        resetInput(320, 180);
    }
    GLFWwindow* win = nullptr;
};

TEST_F(KeysInRealWindow, TapBetweenTwoPollsCountsOnce)
{
    ASSERT_TRUE(xdotool("key --delay 0 Escape"));  // down and up, no poll in between
    glfwPollEvents();
    ASSERT_FALSE(keysHeld[kKeyEscape]) << "the release did not arrive in the same poll";
    EXPECT_TRUE(consumeKeyPress(kKeyEscape));
    pumpEvents(0.2);
    EXPECT_FALSE(consumeKeyPress(kKeyEscape));
}

TEST_F(KeysInRealWindow, HeldKeyCountsOnce)
{
    ASSERT_TRUE(xdotool("keydown h"));
    int presses = 0;
    for (int poll = 0; poll < 12; ++poll) {  // long enough for the server's auto-repeat to start
        pumpEvents(0.1);
        presses += consumeKeyPress(kKeyH);
    }
    EXPECT_TRUE(keysHeld[kKeyH]);
    ASSERT_TRUE(xdotool("keyup h"));
    pumpEvents(0.2);
    presses += consumeKeyPress(kKeyH);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(keysHeld[kKeyH]);
}

}  // namespace

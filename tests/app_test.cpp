// The whole game run in the test's process, ended each way a player or the
// desktop can end it: each goes out through the one shutdown, which leaves
// the window system terminated (and so the desktop's video mode restored).
#include "app.h"

#include "game_folder.h"
#include "input.h"
#include "screen.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// Whether GLFW is still initialised: any call on a terminated GLFW reports
// GLFW_NOT_INITIALIZED.
bool windowSystemRunning()
{
    glfwGetError(nullptr);
    glfwGetPrimaryMonitor();
    return glfwGetError(nullptr) != GLFW_NOT_INITIALIZED;
}

// Runs the game; from its third pass on, `end` is done before each pass.
int playThenEnd(void (*end)())
{
    int passes = 0;
    return runGame({}, [&](Game&) {
        if (++passes >= 3) end();
    });
}

TEST(GameEnd, EscapeGoesOutThroughTheShutdown)
{
    const GameFolder folder(smallWindowConfig());
    EXPECT_EQ(playThenEnd([] { keysPressed[kKeyEscape] = true; }), 0);
    EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(windowSystemRunning());
}

TEST(GameEnd, TheCloseButtonGoesOutThroughTheShutdown)
{
    const GameFolder folder(smallWindowConfig());
    EXPECT_EQ(playThenEnd([] { glfwSetWindowShouldClose(window, GLFW_TRUE); }), 0);
    EXPECT_FALSE(windowSystemRunning());
}

TEST(GameEnd, AQuitSignalGoesOutThroughTheShutdown)
{
    const GameFolder folder(smallWindowConfig());
    EXPECT_EQ(playThenEnd([] { std::raise(SIGTERM); }), 128 + SIGTERM);
    EXPECT_FALSE(windowSystemRunning());
}

// A size that no window can have: the window system was started, and is
// ended all the same.
TEST(GameEnd, AWindowThatCannotBeMadeGoesOutThroughTheShutdown)
{
    const GameFolder folder(smallWindowConfig(0, 180));
    testing::internal::CaptureStdout();
    EXPECT_EQ(runGame(), 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Error creating window\n"), std::string::npos);
    EXPECT_FALSE(windowSystemRunning());
}

}  // namespace

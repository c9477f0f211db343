// Real mouse movement into a real window, through the per-frame re-centre and
// the player's mouse look: a movement turns the view once, the same movement
// in the next frame turns it again, and once the mouse has stopped the view
// stays put.
#include "engine/physics/player.h"
#include "engine/render/camera.h"
#include "gl_context.h"
#include "input.h"
#include "screen.h"
#include "window/window_input.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

bool xdotool(const std::string& args) { return std::system(("xdotool " + args + " >/dev/null 2>&1").c_str()) == 0; }

// With the mouse's raw motion asked for (where the system has it: Xvfb's
// XInput2 reports XTest's moves as raw motion too) and without it.
class CursorInRealWindow : public ::testing::TestWithParam<bool> {};

TEST_P(CursorInRealWindow, EachMovementTurnsTheViewOnceAndThenTheViewStays)
{
    const int width = 320, height = 180;
    windowWidth = width;
    windowHeight = height;
    GLFWwindow* win = ensureGlContext(true, width, height);
    glfwSetCursorPosCallback(win, cursorPosCallback);
    followWindowFocus(win);
    captureCursor(win);
    const bool raw = useRawMouseMotion(win, GetParam());
    EXPECT_EQ(raw, GetParam() && glfwRawMouseMotionSupported() == GLFW_TRUE);
    EXPECT_EQ(glfwGetInputMode(win, GLFW_RAW_MOUSE_MOTION) == GLFW_TRUE, raw);
    pumpEvents(0.5);
    int x = 0, y = 0;
    glfwGetWindowPos(win, &x, &y);
    ASSERT_TRUE(xdotool("mousemove " + std::to_string(x + width / 2) + " " + std::to_string(y + height / 2)));
    pumpEvents(0.3);
    centerCursor(win, width, height);  // start-up

    Camera camera(0.0f, 2.0f, 0.0f);
    PlayerParts parts(&camera);
    const float startYaw = parts.player.yaw;
    auto frame = [&] {
        recentreCursor(win, width, height);  // play step 1
        parts.body.beginFrame(0.016f);           // the mouse look reads the cursor
        parts.body.predict(0.016f);
        parts.body.resolve(0.016f);
        pumpEvents(0.1);                         // end of the pass: the callbacks run
    };
    frame();
    EXPECT_FLOAT_EQ(parts.player.yaw, startYaw);

    // A steady mouse: the same movement in two frames, so the window system
    // reports the same pointer position twice.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(xdotool("mousemove_relative -- 37 -11"));
        pumpEvents(0.3);
        frame();
    }
    const float turnedYaw = startYaw - 2 * 37 * 0.001f;
    const float turnedPitch = 2 * 11 * 0.001f;
    EXPECT_NEAR(parts.player.yaw, turnedYaw, 1e-6f);
    EXPECT_NEAR(parts.player.pitch, turnedPitch, 1e-6f);

    // The mouse has stopped: the view stays, the stored cursor sits at the centre.
    for (int i = 0; i < 5; ++i) {
        frame();
        EXPECT_NEAR(parts.player.yaw, turnedYaw, 1e-6f) << "frame " << i;
        EXPECT_NEAR(parts.player.pitch, turnedPitch, 1e-6f) << "frame " << i;
        EXPECT_DOUBLE_EQ(cursorX, width / 2);
        EXPECT_DOUBLE_EQ(cursorY, height / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(RawMotion, CursorInRealWindow, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Raw" : "Desktop"; });

}  // namespace

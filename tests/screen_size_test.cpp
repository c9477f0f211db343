// What the main loop makes of the window's size: which sizes are drawn, which
// are followed, and the camera's proportions for them.
#include "engine/render/camera.h"
#include "screen.h"
#include "window/window_size.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

WindowSize sized(int w, int h, bool minimised = false) { return WindowSize{w, h, w, h, minimised}; }

TEST(WindowSizeRules, OnlyAWindowWithPixelsToShowIsDrawnOrFollowed)
{
    screenWidth = 640.0f;  // the size the game is laid out for
    screenHeight = 360.0f;
    windowWidth = 640;
    windowHeight = 360;
    struct Case {
        const char* what;
        WindowSize now;
        bool drawn;
        bool followed;
    };
    WindowSize framebufferOnlyEmpty = sized(800, 450);
    framebufferOnlyEmpty.framebufferWidth = framebufferOnlyEmpty.framebufferHeight = 0;
    const Case cases[] = {
        {"the size it is laid out for", sized(640, 360), true, false},
        {"a larger window", sized(1280, 720), true, true},
        {"another shape", sized(640, 640), true, true},
        {"minimised, its size kept (X11)", sized(1280, 720, true), false, false},
        {"an empty framebuffer (minimised elsewhere)", sized(0, 0), false, false},
        {"no width", sized(0, 360), false, false},
        {"no height", sized(640, 0), false, false},
        {"an empty framebuffer in a window", framebufferOnlyEmpty, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drawable(c.now), c.drawn) << c.what;
        EXPECT_EQ(needsRelayout(c.now), c.followed) << c.what;
    }
    WindowSize scaled = sized(640, 360);  // a desktop that scales windows by 2
    scaled.framebufferWidth = 1280;
    scaled.framebufferHeight = 720;
    EXPECT_TRUE(needsRelayout(scaled));
}

TEST(CameraProportions, FollowTheWindowAndAre16By9AsDesigned)
{
    Camera camera(0.0f, 2.0f, 0.0f);
    const glm::mat4 designed = glm::perspective(glm::radians(45.0f), 16.0f / 9.0f, 0.1f, 100.0f);
    EXPECT_EQ(camera.projection, designed);
    for (const auto& size : {glm::ivec2(1920, 1080), glm::ivec2(1280, 720), glm::ivec2(640, 360)}) {
        camera.fitWindow(size.x, size.y);
        EXPECT_EQ(camera.projection, designed) << size.x << " x " << size.y;
    }
    // A square window sees as far to the sides as up and down; a 21:9 one
    // further to the sides, never stretched.
    camera.fitWindow(640, 640);
    EXPECT_FLOAT_EQ(camera.projection[0][0], camera.projection[1][1]);
    camera.fitWindow(2560, 1080);
    EXPECT_FLOAT_EQ(camera.projection[0][0] * 2560.0f / 1080.0f, camera.projection[1][1]);
    const glm::mat4 wide = camera.projection;
    camera.fitWindow(0, 0);
    EXPECT_EQ(camera.projection, wide) << "an empty window keeps the projection";
}

// A wider view changes the two scale terms only; the depth terms stay, and
// the field of view stays through a resize, as the proportions stay through
// a new field of view.
TEST(CameraFieldOfView, NinetyDegreesKeepsTheOtherTermsAndSurvivesAResize)
{
    Camera camera(0.0f, 2.0f, 0.0f);
    const glm::mat4 standard = camera.projection;
    camera.setFieldOfView(90.0f);
    const glm::mat4 wide = camera.projection;
    EXPECT_FLOAT_EQ(wide[1][1], 1.0f) << "1 / tan(45 degrees)";
    EXPECT_FLOAT_EQ(wide[0][0], 9.0f / 16.0f);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            if (column == row && column < 2) continue;
            EXPECT_EQ(wide[column][row], standard[column][row]) << column << ", " << row;
        }
    }
    EXPECT_EQ(wide, glm::perspective(glm::radians(90.0f), 16.0f / 9.0f, 0.1f, 100.0f));

    camera.fitWindow(640, 640);
    EXPECT_FLOAT_EQ(camera.projection[1][1], 1.0f);
    EXPECT_FLOAT_EQ(camera.projection[0][0], 1.0f);
    camera.fitWindow(1280, 720);
    EXPECT_EQ(camera.projection, wide);
    camera.setFieldOfView(45.0f);
    EXPECT_EQ(camera.projection, standard) << "back to the standard view, bit for bit";
}

}  // namespace

#include "input.h"
#include "window/window_input.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

namespace {

class InputTables : public ::testing::Test {
protected:
    void SetUp() override { resetInput(1920, 1080); }
    static void key(int code, int action) { keyCallback(nullptr, code, 0, action, 0); }
};

TEST_F(InputTables, PressHoldRelease)
{
    key(kKeyW, GLFW_PRESS);
    EXPECT_TRUE(keysPressed[kKeyW]);
    EXPECT_TRUE(keysHeld[kKeyW]);
    key(kKeyW, GLFW_RELEASE);
    EXPECT_FALSE(keysHeld[kKeyW]);
}

TEST_F(InputTables, AutoRepeatDoesNotPressAgainAfterConsume)
{
    // Holding H: one toggle, however long the key repeats.
    key(kKeyH, GLFW_PRESS);
    EXPECT_TRUE(consumeKeyPress(kKeyH));
    key(kKeyH, GLFW_REPEAT);
    key(kKeyH, GLFW_REPEAT);
    EXPECT_FALSE(consumeKeyPress(kKeyH));
    EXPECT_TRUE(keysHeld[kKeyH]);
    key(kKeyH, GLFW_RELEASE);
    key(kKeyH, GLFW_PRESS);
    EXPECT_TRUE(consumeKeyPress(kKeyH));
}

TEST_F(InputTables, RepeatWithoutEarlierPressCountsAsPress)
{
    key(kKeyA, GLFW_REPEAT);
    EXPECT_TRUE(keysPressed[kKeyA]);
    EXPECT_TRUE(keysHeld[kKeyA]);
}

// A tap that goes down and up between two passes (one event poll) counts
// once; so do two taps in one poll, as a player cannot tell them apart from one.
TEST_F(InputTables, TapWithinOnePollCountsOnce)
{
    key(kKeyEscape, GLFW_PRESS);
    key(kKeyEscape, GLFW_RELEASE);
    EXPECT_TRUE(consumeKeyPress(kKeyEscape));
    EXPECT_FALSE(consumeKeyPress(kKeyEscape));

    for (int tap = 0; tap < 2; ++tap) {
        key(kKeyH, GLFW_PRESS);
        key(kKeyH, GLFW_RELEASE);
    }
    EXPECT_TRUE(consumeKeyPress(kKeyH));
    EXPECT_FALSE(consumeKeyPress(kKeyH));
}

// Held across many polls with auto-repeat, released, never consumed in
// between: still one press, and none after the release.
TEST_F(InputTables, HeldKeyCountsOnceThroughRepeatAndRelease)
{
    key(kKeyH, GLFW_PRESS);
    for (int i = 0; i < 5; ++i) key(kKeyH, GLFW_REPEAT);
    key(kKeyH, GLFW_RELEASE);
    EXPECT_TRUE(consumeKeyPress(kKeyH));
    EXPECT_FALSE(consumeKeyPress(kKeyH));
    EXPECT_FALSE(keysHeld[kKeyH]);
}

TEST_F(InputTables, OutOfRangeCodesAreIgnored)
{
    for (int code : {-1, kKeyCount, 1000}) key(code, GLFW_PRESS);
    mouseButtonCallback(nullptr, -1, GLFW_PRESS, 0);
    mouseButtonCallback(nullptr, kMouseButtonCount, GLFW_PRESS, 0);
    for (bool b : keysPressed) EXPECT_FALSE(b);
    for (bool b : mouseHeld) EXPECT_FALSE(b);
    key(kKeyCount - 1, GLFW_PRESS);  // the last covered code (menu key is 348)
    EXPECT_TRUE(keysHeld[kKeyCount - 1]);
}

TEST_F(InputTables, MouseButtonsFollowPressAndRelease)
{
    mouseButtonCallback(nullptr, kMouseLeft, GLFW_PRESS, 0);
    EXPECT_TRUE(mouseHeld[kMouseLeft]);
    mouseButtonCallback(nullptr, kMouseLeft, GLFW_RELEASE, 0);
    EXPECT_FALSE(mouseHeld[kMouseLeft]);
    mouseButtonCallback(nullptr, 6, GLFW_PRESS, 0);
    EXPECT_TRUE(mouseHeld[6]);
}

TEST_F(InputTables, CursorCentreUsesIntegerHalves)
{
    cursorPosCallback(nullptr, 12.5, 700.25);
    EXPECT_DOUBLE_EQ(cursorX, 12.5);
    EXPECT_DOUBLE_EQ(cursorY, 700.25);
    centerCursor(nullptr, 321, 181);  // start-up
    EXPECT_DOUBLE_EQ(cursorX, 160.0);
    EXPECT_DOUBLE_EQ(cursorY, 90.0);
}

}  // namespace

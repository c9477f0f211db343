/*
 * Drives the frame timer with a hand-set clock and checks, pass by pass, the exact text it prints.
 */
#include "frame_timer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

double fakeNow = 0.0;
double fakeClock() { return fakeNow; }

class FrameTimer : public ::testing::Test {
protected:
    void SetUp() override
    {
        setFrameClock(&fakeClock);
        resetFrameTimer();
        // The variable outlives each test, so the last test's time must not carry over.
        fakeNow = 0.0;
    }
    void TearDown() override { setFrameClock(nullptr); }

    static std::string passAt(double t)
    {
        fakeNow = t;
        ::testing::internal::CaptureStdout();
        frameTimer();
        return ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(FrameTimer, ReportsAverageOncePerSecond)
{
    EXPECT_EQ(passAt(0.25), "");
    EXPECT_EQ(passAt(0.5), "");
    EXPECT_EQ(passAt(0.75), "");
    // Four passes in this second, the reporting one included: 1000 / 4 = 250.
    EXPECT_EQ(passAt(1.0), "250.000000 ms/frame\n");
    EXPECT_EQ(passAt(1.5), "");
    EXPECT_EQ(passAt(2.0), "500.000000 ms/frame\n");
}

TEST_F(FrameTimer, SlowStartIsFollowedByCatchUpReports)
{
    // Four seconds of loading before the first pass: one report per pass,
    // each counting a single pass, until the window has caught up.
    EXPECT_EQ(passAt(4.2), "1000.000000 ms/frame\n");
    EXPECT_EQ(passAt(4.21), "1000.000000 ms/frame\n");
    EXPECT_EQ(passAt(4.22), "1000.000000 ms/frame\n");
    EXPECT_EQ(passAt(4.23), "1000.000000 ms/frame\n");
    // Four reports have moved the window's start from 0 to 4; only 0.24 s has passed since.
    EXPECT_EQ(passAt(4.24), "");
    // Counts the passes at 4.24 and 5.0: 1000 / 2 = 500.
    EXPECT_EQ(passAt(5.0), "500.000000 ms/frame\n");
}

}  // namespace

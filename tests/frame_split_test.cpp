#include "engine/physics/frame_split.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// 60 Hz and faster is one step of exactly dt; longer frames are cut into
// sub-steps of a 60th of a second at most; past a second only a second is
// simulated; a time that is not a number, or not positive, simulates nothing.
TEST(FrameSplit, SubStepsOfASixtiethAtMostUpToASecond)
{
    struct Case {
        float dt;
        float seconds;
        int count;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {1.0f / 240.0f, 1.0f / 240.0f, 1},
        {1.0f / 60.0f, 1.0f / 60.0f, 1},
        {0.0172f, 0.0172f, 1},  // a 60 Hz frame a little late
        {1.0f / 30.0f, 1.0f / 30.0f, 2},
        {0.2f, 0.2f, 12},
        {0.9f, 0.9f, 54},
        {1.0f, 1.0f, 60},
        {3.0f, 1.0f, 60},
        {inf, 1.0f, 60},
        {0.0f, 0.0f, 1},
        {-0.5f, 0.0f, 1},
        {std::nanf(""), 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt);
        const FrameSplit split = splitFrame(c.dt);
        EXPECT_EQ(split.seconds, c.seconds);
        EXPECT_EQ(split.count, c.count);
        EXPECT_FLOAT_EQ(split.length * float(split.count), c.seconds);
        EXPECT_LE(split.length, 1.05f / 60.0f);
    }
    EXPECT_EQ(splitFrame(1.0f / 60.0f).length, 1.0f / 60.0f);  // one step of exactly dt
}

}  // namespace

#include "engine/render/view_bearing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;

struct BearingCase {
    const char* name;
    glm::vec3 point;
    float across;
};

// The eye at (0, 2, 0) looks down -z; a point's side is the view's, whatever
// its height, and its distance is from the eye.
TEST(ViewBearing, APointsSideAndDistanceAreTheViewsOwn)
{
    Camera camera(0.0f, 2.0f, 0.0f);
    camera.follow({0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, -1.0f});
    const BearingCase cases[] = {
        {"ahead", {0.0f, 2.0f, -10.0f}, 0.0f},
        {"right", {10.0f, 2.0f, 0.0f}, kPi / 2},
        {"left, lower", {-10.0f, 0.0f, 0.0f}, -kPi / 2},
        {"ahead right", {10.0f, 2.0f, -10.0f}, kPi / 4},
        {"behind", {0.0f, 2.0f, 10.0f}, kPi},
    };
    for (const BearingCase& c : cases) {
        const ViewBearing b = bearingOf(camera, c.point);
        EXPECT_NEAR(std::abs(b.across), std::abs(c.across), 1e-4f) << c.name;
        if (std::abs(c.across) < kPi - 1e-3f) {
            EXPECT_NEAR(b.across, c.across, 1e-4f) << c.name;
        }
        EXPECT_NEAR(b.distance, glm::length(c.point - glm::vec3(0.0f, 2.0f, 0.0f)), 1e-4f) << c.name;
    }
    // Turned to look along +x, what was to the right is ahead.
    camera.follow({0.0f, 2.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(bearingOf(camera, {10.0f, 2.0f, 0.0f}).across, 0.0f, 1e-4f);
    EXPECT_NEAR(bearingOf(camera, {0.0f, 2.0f, -10.0f}).across, -kPi / 2, 1e-4f);
}

}  // namespace

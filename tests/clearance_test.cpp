// Where a move of a sphere may end next to a box or a wall.
#include "engine/physics/clearance.h"
#include "small_box.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kR = 1.5f;

// The wall stands at x = 34 with its normal towards -x, so a sphere of radius 1.5 touches it with
// its centre at x = 32.5.
const PlaneCollider kWallAtX34(glm::vec3(-1.0f, 0.0f, 0.0f), 34.0f);

TEST(Clearance, MovesThatWouldSinkInAreCutShort)
{
    struct Case {
        const char* name;
        bool wall;  // else the small box
        glm::vec3 from, to, expected;
    };
    // The closest point is the corner (2, -2) itself, so the radius is split evenly over x and z:
    // 2 + 1.5 / 1.414 is about 3.06 on each.
    const float corner = 2.0f + kR / std::sqrt(2.0f);  // off the (+x, -z) corner at the radius
    const float shallow = 3.5f - kBoxOverlapTolerance / 2;
    // The box's +x side is at x = 2, so contact is at x = 3.5. Only the part of a move that sinks
    // in is undone: going to (3, 1, 0.7) ends at x = 3.5 but keeps z = 0.7.
    const Case cases[] = {
        {"clear of the box", false, {4, 1, 0}, {3.6f, 1, 0}, {3.6f, 1, 0}},
        {"sunk in less than the tolerance", false, {4, 1, 0}, {shallow, 1, 0}, {shallow, 1, 0}},
        {"into a side: out along its normal", false, {3.6f, 1, 0.5f}, {3, 1, 0.7f}, {3.5f, 1, 0.7f}},
        {"into a corner: out straight from it", false, {3.5f, 1, -3.5f}, {3, 1, -3}, {corner, 1, -corner}},
        {"already sunk in, staying as deep", false, {3.2f, 1, 0}, {3.2f, 1, 1}, {3.2f, 1, 1}},
        {"already sunk in, never deeper", false, {3.2f, 1, 0}, {3, 1, 0}, {3.2f, 1, 0}},
        {"carried into the footprint: stays where it was", false, {3.6f, 1, 0}, {1, 1, 0}, {3.6f, 1, 0}},
        {"up to a wall's band", true, {32.4f, 2, 0}, {32.5f, 2, 1}, {32.5f, 2, 1}},
        {"into a wall's band: back to it", true, {32.4f, 2, 0}, {32.6f, 2, 0.3f}, {32.5f, 2, 0.3f}},
    };
    const AxisAlignedBoundingBox box = smallBox();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 at = c.wall ? clearOfWall(kWallAtX34, c.from, c.to, kR) : clearOfBox(box, c.from, c.to, kR);
        EXPECT_NEAR(at.x, c.expected.x, 1e-5f);
        // Height is compared exactly because no correction may touch it.
        EXPECT_EQ(at.y, c.expected.y);
        EXPECT_NEAR(at.z, c.expected.z, 1e-5f);
    }
}

}  // namespace

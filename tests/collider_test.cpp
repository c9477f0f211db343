/*
 * Checks what each pairing of sphere, box and plane reports when they intersect, and what a ray
 * reports against each of them. Each table row holds a call and its expected result; one loop runs
 * the calls and compares every field, so a row also pins the fields it leaves at zero. A separate
 * test moves a box and checks that its two defining corners and its list of eight stay in step.
 */
#include "engine/physics/collider.h"
#include "small_box.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <string>

namespace {

constexpr float kR = 1.5f;

// The direction matters only to the box rows, where it decides whether a tangent is reported; left
// at zero, the sphere counts as not moving.
BoundingSphere sphereAt(glm::vec3 c, glm::vec3 direction = glm::vec3(0.0f))
{
    BoundingSphere s(c, kR);
    s.direction = direction;
    return s;
}

const PlaneCollider kWallAtX34(glm::vec3(-1.0f, 0.0f, 0.0f), 34.0f);

CollisionInfo boxVersus(const BoundingSphere& s) { return smallBox().intersect(s); }
CollisionInfo rayAtSphere(glm::vec3 c, glm::vec3 o, glm::vec3 dir) { return sphereAt(c).raycast(o, dir); }
CollisionInfo rayAtBox(glm::vec3 o, glm::vec3 dir) { return smallBox().raycast(o, dir); }

// One call and its expected result. The call is stored rather than its result, so it runs inside
// the loop's trace and a failure names its row. Tangent and normal default to zero, which is
// itself an expectation.
struct Case {
    std::string name;
    std::function<CollisionInfo()> run;
    bool hit;
    // Its meaning depends on the pair. Between spheres, or sphere and plane, it is the gap left
    // after the radii: centres 2 apart give 2 - 3 = -1. Against a box it is the squared distance
    // from the centre to the box: x = 3.5 gives 1.5 * 1.5 = 2.25. For a ray at a sphere it is the
    // distance from origin to centre, and at a box the distance along the ray to where it enters,
    // negative when that lies behind.
    float value;
    glm::vec3 tangent{0.0f};
    glm::vec3 normal{0.0f};
};

const glm::vec3 kZero(0.0f);
const glm::vec3 kPlusX(1.0f, 0.0f, 0.0f), kMinusX(-1.0f, 0.0f, 0.0f);
const glm::vec3 kMinusZ(0.0f, 0.0f, -1.0f);
// Two units up, so the height difference enters the expected distances: a centre at (0, 0, 10) is
// the root of 4 + 100 away.
const glm::vec3 kEyeA(0.0f, 2.0f, 0.0f);

TEST(Colliders, EdgeCases)
{
    // Touching exactly is a miss for two spheres or a sphere and a plane, but a hit for a sphere
    // and a box. Box tangents are whole edges, hence the length of 4 rather than 1.
    const Case cases[] = {
        {"spheres exactly a radius sum apart", [] { return sphereAt(kZero).intersect(sphereAt({3, 0, 0})); }, false, 0.0f},
        {"overlapping spheres", [] { return sphereAt(kZero).intersect(sphereAt({2, 0, 0})); }, true, -1.0f},
        {"sphere exactly a radius from a plane", [] { return sphereAt({32.5f, 0, 0}).intersect(kWallAtX34); }, false,
         0.0f, {0, 0, 1}, kMinusX},
        {"sphere behind a plane within its radius", [] { return sphereAt({35, 0, 0}).intersect(kWallAtX34); }, true,
         -0.5f, {0, 0, 1}, kMinusX},
        {"plane against sphere, same result", [] { return kWallAtX34.intersect(sphereAt({35, 0, 0})); }, true, -0.5f,
         {0, 0, 1}, kMinusX},
        {"squared distance to a box equal to r squared, not moving",
         [] { return boxVersus(sphereAt({3.5f, 1, 0})); }, true, 2.25f},
        {"sphere inside a box", [] { return boxVersus(sphereAt({0, 1, 0}, kMinusX)); }, true, 0.0f},
        {"moving into the +x side", [] { return boxVersus(sphereAt({3, 1, 0}, kMinusX)); }, true, 1.0f, {0, 0, 4},
         kPlusX},
        {"sphere before box, same result", [] { return sphereAt({3, 1, 0}, kMinusX).intersect(smallBox()); }, true,
         1.0f, {0, 0, 4}, kPlusX},
        {"moving away from the +x side", [] { return boxVersus(sphereAt({3, 1, 0}, kPlusX)); }, true, 1.0f, kZero,
         kPlusX},
        // Off the (+x, -z) corner: the +x side reaches one edge length back past
        // its first corner, the -z side does not reach past its last one.
        {"off a corner", [] { return boxVersus(sphereAt({3, 1, -3}, {-1, 0, 1})); }, true, 2.0f, {0, 0, 4}, kPlusX},
        // In front of a side near its end, the neighbouring side's reach does not
        // count: its edge would lead into the box.
        {"in front of the -z side by the +x corner", [] { return boxVersus(sphereAt({1.5f, 1, -3}, {-0.3f, 0, 0.95f})); },
         true, 1.0f, {4, 0, 0}, kMinusZ},
        {"in front of the -x side by the -z corner", [] { return boxVersus(sphereAt({-3, 1, -1.5f}, {1, 0, 0.05f})); },
         true, 1.0f, {0, 0, -4}, kMinusX},
        {"box against box", [] { return smallBox().intersect(smallBox()); }, false, 0.0f},
        {"box against plane", [] { return smallBox().intersect(kWallAtX34); }, false, 0.0f},
        {"plane against box", [] { return kWallAtX34.intersect(smallBox()); }, false, 0.0f},
        {"plane against plane", [] { return kWallAtX34.intersect(kWallAtX34); }, false, 0.0f},
        // Rays: the origin's height is taken as 1.805, inside this box's 0..2.
        {"ray from inside a box", [] { return rayAtBox({0, 1, 0}, kPlusX); }, true, -2.0f},
        {"ray at a box from above its real top", [] { return rayAtBox({-10, 5, 0}, kPlusX); }, true, 8.0f},
        {"ray away from a box", [] { return rayAtBox({-10, 5, 0}, kMinusX); }, false, -12.0f},
        {"ray at a plane", [] { return kWallAtX34.raycast(kZero, kPlusX); }, false, FLT_MAX},
        {"ray over a sphere sunk below the aim height",
         [] { return rayAtSphere({0, -5, -10}, kEyeA, {0, 0, -5}); }, true, std::sqrt(149.0f)},
        {"ray passing beside a sphere", [] { return rayAtSphere({1.3f, 0, -10}, kEyeA, kMinusZ); }, false,
         std::sqrt(105.69f)},
        {"sphere behind the ray origin", [] { return rayAtSphere({0, 0, 10}, kEyeA, kMinusZ); }, false,
         std::sqrt(104.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CollisionInfo info = c.run();
        EXPECT_EQ(info.hit, c.hit);
        // Compared with a small tolerance since some values are square roots; the vectors below
        // must match exactly.
        EXPECT_FLOAT_EQ(info.value, c.value);
        EXPECT_EQ(info.tangent, c.tangent);
        EXPECT_EQ(info.normal, c.normal);
        // No pairing may fill in these two fields, whether it hits or misses.
        EXPECT_EQ(info.otherPosition, kZero);
        EXPECT_EQ(info.otherKind, 0);
    }
}

TEST(Colliders, BoxCornersFollowTranslate)
{
    AxisAlignedBoundingBox box = smallBox();
    box.translate(10.0f, 0.0f, -5.0f);
    EXPECT_EQ(box.cornerA, glm::vec3(8, 2, -7));
    EXPECT_EQ(box.cornerB, glm::vec3(12, 0, -3));
    // The bottom four come first, then the top four in the same order round the footprint, so
    // neighbours within each four share an edge.
    const glm::vec3 expected[] = {{12, 0, -3}, {8, 0, -3}, {8, 0, -7}, {12, 0, -7},
                                  {12, 2, -3}, {8, 2, -3}, {8, 2, -7}, {12, 2, -7}};
    // Stops the test here on a wrong size, before the loop could index past the end.
    ASSERT_EQ(box.corners.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(box.corners[i], expected[i]) << "corner " << i;
}

}  // namespace

// The soak player's legs, checked against the game itself: the keys it holds
// walk the way it means to go by the game's own walking step, and its route
// from the middle and between the corners passes the game's boxes.
#include "actions.h"
#include "arena_route.h"
#include "walk_keys.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/player.h"
#include "engine/render/camera.h"
#include "input.h"
#include "window_input.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const float kPlayerRadius = 1.5f;
const float kEighth = 3.14159265f / 4.0f;

void holdKeys(const PlayerIntent& intent)
{
    resetInput(320, 180);
    const std::pair<int, bool> keys[] = {
        {kKeyW, intent.forward}, {kKeyS, intent.back}, {kKeyA, intent.left}, {kKeyD, intent.right}};
    for (const auto& [key, down] : keys)
        if (down) keyCallback(nullptr, key, 0, GLFW_PRESS, 0);
}

TEST(SoakPlayerWalk, KeysWalkWithinAnEighthOfTheWantedDirectionAndAsFarAsReckoned)
{
    for (const float yaw : {3.14f, 0.0f, 1.0f, -2.5f, 9.7f})
        for (int k = 0; k < 16; ++k) {
            const float angle = k * kEighth / 2.0f + 0.1f;
            const glm::vec2 wanted(std::sin(angle), std::cos(angle));
            PlayerIntent intent;
            intent.yaw = yaw;
            chooseWalkKeys(intent, wanted);
            holdKeys(intent);
            readBoundActions();
            const glm::vec3 step = walkStep(1.0f, glm::vec3(std::sin(yaw), 0.0f, std::cos(yaw)));
            ASSERT_GT(glm::length(step), 0.5f) << "yaw " << yaw << " angle " << angle;
            const float cosine = glm::dot(glm::normalize(glm::vec2(step.x, step.z)), wanted);
            EXPECT_GE(cosine, std::cos(kEighth / 2.0f) - 1e-4f) << "yaw " << yaw << " angle " << angle;
            const glm::vec2 expected = walkedStep(intent);
            EXPECT_NEAR(glm::distance(expected, glm::vec2(step.x, step.z)), 0.0f, 1e-4f) << "yaw " << yaw;
        }
}

// Distance across the floor from p to a box's floor plan.
float gapToBox(const AxisAlignedBoundingBox& box, const glm::vec2& p)
{
    const glm::vec2 half(box.width / 2.0f, box.depth / 2.0f);
    const glm::vec2 centre(box.center.x, box.center.z);
    const glm::vec2 outside = glm::max(glm::abs(p - centre) - half, glm::vec2(0.0f));
    return glm::length(outside);
}

class SoakPlayerRoute : public ::testing::Test {
protected:
    Camera camera{0.0f, 2.0f, 0.0f};
    PlayerParts parts{&camera};
    PhysicsWorld world{&parts.player};

    void SetUp() override { world.addArenaBoxes(); }

    // Follows the route leg by leg; every point of every leg keeps the
    // player's sphere off the boxes and inside the walls.
    void walk(glm::vec2 from, const glm::vec2& to)
    {
        const ArenaRoute route(world, kPlayerRadius + 0.6f, 34.0f - kPlayerRadius - 0.3f);
        for (int leg = 0; leg < 8 && from != to; ++leg) {
            const glm::vec2 next = route.nextWaypoint(from, to);
            for (int i = 0; i <= 100; ++i) {
                const glm::vec2 p = glm::mix(from, next, i / 100.0f);
                for (const AxisAlignedBoundingBox& box : world.arenaBoxes)
                    ASSERT_GE(gapToBox(box, p), kPlayerRadius) << "leg " << leg << " at " << p.x << ", " << p.y;
                ASSERT_LT(std::max(std::abs(p.x), std::abs(p.y)), 34.0f - kPlayerRadius);
            }
            from = next;
        }
        EXPECT_EQ(from, to) << "the route did not arrive";
    }
};

TEST_F(SoakPlayerRoute, ReachesEveryCornerFromTheMiddleAndFromEveryOtherCorner)
{
    const glm::vec2 corners[] = {{28.5f, 28.5f}, {28.5f, -28.5f}, {-28.5f, 28.5f}, {-28.5f, -28.5f}};
    for (const glm::vec2& to : corners) {
        SCOPED_TRACE("to " + std::to_string(to.x) + ", " + std::to_string(to.y));
        walk(glm::vec2(0.0f), to);
        walk(to, glm::vec2(0.0f));
        for (const glm::vec2& from : corners)
            if (from != to) walk(from, to);
    }
}

}  // namespace

// The soak player's legs, checked against the game itself: the keys it holds
// walk the way it means to go by the game's own walking step, and its route
// from the middle and between the corners passes the game's boxes. And its
// judge of the heap: a leak fails it, the driver's odd megabyte does not.
#include "controls/actions.h"
#include "arena_route.h"
#include "soak_record.h"
#include "walk_keys.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/player.h"
#include "engine/render/camera.h"
#include "input.h"
#include "window/window_input.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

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

namespace {

// Two minutes of play at 20 passes a second (a loaded machine's sanitizer
// build), each pass's reading of the heap in use given by `heap` (KiB at a
// pass), sampled as the soak samples it.
std::vector<MemorySample> heapSamples(const std::function<double(int)>& heap)
{
    const int passesASecond = 20, samplePasses = 10 * passesASecond;
    HeapWindow window;
    std::vector<MemorySample> samples;
    for (int pass = 0; pass <= 120 * passesASecond; ++pass) {
        window.add(long(50 * 1024 + heap(pass)));
        if (pass % samplePasses == 0) samples.push_back({pass / double(passesASecond), 0, window.takeMedian()});
    }
    return samples;
}

// A leak of 1 KiB a pass grows the heap by 1200 KiB a minute here, over the
// 1024 allowed. What the driver does beside other tests is no growth: a
// buffer of 1.6 MiB freed and made again between two passes, so that a few
// passes of a sample (here 5 of its 200) read the heap that much lower, in the
// minute's first samples or in every other one; memory taken within a frame
// and given back; 64 KiB of jitter.
TEST(SoakHeapGrowth, ALeakFailsItAndTheDriversPassingMovesDoNot)
{
    const auto dipped = [](int pass, int from, int to) {
        const int window = pass / 200, inWindow = pass % 200;
        return window >= from && window < to && inWindow >= 50 && inWindow < 55 ? -1664.0 : 0.0;
    };
    const struct {
        const char* heap;
        std::function<double(int)> reads;
        bool grows;
    } cases[] = {
        {"flat, jittering by 64 KiB", [](int pass) { return pass % 2 ? 64.0 : 0.0; }, false},
        {"dipping in the minute's first two samples", [&](int pass) { return dipped(pass, 6, 8); }, false},
        {"dipping in every other sample", [&](int pass) { return (pass / 200) % 2 ? dipped(pass, 6, 12) : 0.0; },
         false},
        {"taking 2 MiB within every third frame", [](int pass) { return pass % 3 == 0 ? 2048.0 : 0.0; }, false},
        {"leaking 1 KiB a pass", [](int pass) { return 1.0 * pass; }, true},
        {"leaking and dipping", [&](int pass) { return 1.0 * pass + dipped(pass, 6, 8); }, true},
    };
    const double limit = SoakRequirements::forMinutes(2.0).maxGrowthKibPerMinute;
    for (const auto& c : cases) {
        double growth = 0.0;
        ASSERT_TRUE(growthPerMinute(heapSamples(c.reads), &MemorySample::heapKib, 60.0, growth)) << c.heap;
        EXPECT_EQ(growth > limit, c.grows) << c.heap << ": " << growth << " KiB/min";
    }
}

}  // namespace

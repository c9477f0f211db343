// Random play against the real world: whatever the keys, the mouse and the
// frame time do, with frames up to a second long, the player and the plates
// keep out of the obstacle boxes, the player stays within the walls' reach,
// and nothing turns to NaN.
#include "controls/actions.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/player.h"
#include "engine/render/camera.h"
#include "input.h"
#include "solid_arena.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <sstream>
#include <string>

namespace {

constexpr std::uint32_t kSeed = 20261216;
constexpr int kFrames = 20000;
const glm::vec3 kSpawnPoints[] = {{0, 0, 28.5f}, {28.5f, 0, 0}, {0, 0, -28.5f}, {-28.5f, 0, 0}};
const int kWalkKeys[] = {kKeyW, kKeyA, kKeyS, kKeyD, kKeyLeftShift};
const char* const kWalkKeyNames[] = {"W", "A", "S", "D", "Shift"};

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string heldKeys()
{
    std::string out;
    for (int i = 0; i < 5; ++i)
        if (keysHeld[kWalkKeys[i]]) out += std::string(out.empty() ? "" : "+") + kWalkKeyNames[i];
    return out.empty() ? "none" : out;
}

// The parameter is the longest frame time.
class RandomPlay : public testing::TestWithParam<float> {
protected:
    // The bodies are made after the id count is reset: with ids left over from
    // an earlier test, a recycled plate could share the player body's id and
    // take it out of the world with its own.
    void SetUp() override
    {
        resetInput(1920, 1080);
        nextBodyId = 0;
        parts = std::make_unique<PlayerParts>(&camera);
        world = std::make_unique<PhysicsWorld>(&parts->player);
        world->addPlayerAndArena(&parts->body);
        for (const glm::vec3& at : kSpawnPoints) bringIntoPlay(enemies.emplace_back(at));
    }
    void TearDown() override { resetInput(1920, 1080); }

    void bringIntoPlay(Enemy& e)
    {
        e.collider->center = e.position;
        e.active = true;
        world->addEnemyBody(e);
    }

    // What the enemy pool does with a destroyed plate, minus the explosion.
    void recycleDestroyed()
    {
        for (size_t i = 0; i < enemies.size(); ++i) {
            Enemy& e = enemies[i];
            if (!e.destroyed) continue;
            e.destroyed = false;
            e.position = kSpawnPoints[i];
            world->removeBody(e.bodyId);
            bringIntoPlay(e);
        }
        if (parts->player.lives < 1) parts->player.lives = 3;
    }

    Camera camera{0.0f, 2.0f, 0.0f};
    std::unique_ptr<PlayerParts> parts;
    std::unique_ptr<PhysicsWorld> world;
    std::deque<Enemy> enemies;
};

TEST_P(RandomPlay, KeepsOutOfTheArenasSolidPartsAndEverythingFinite)
{
    const float maxDt = GetParam();
    std::mt19937 rng(kSeed);
    int holdLeft = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (holdLeft-- <= 0) {  // a new set of keys, held for up to 60 frames
            for (int key : kWalkKeys) keysHeld[key] = rng() % 2;
            readBoundActions();
            holdLeft = int(rng() % 60);
        }
        cursorX = 960 + int(rng() % 201) - 100;
        cursorY = 540 + int(rng() % 61) - 30;
        parts->player.shotFired = rng() % 20 == 0;
        const float dt = maxDt * float(1 + rng() % 1000) / 1000.0f;
        const glm::vec3 before = parts->player.position;

        world->step(dt);

        const glm::vec3 at = parts->player.position;
        // Enough to replay the frame.
        const auto replay = [&] {
            std::ostringstream line;
            line << "seed " << kSeed << ", frame " << frame << ", keys " << heldKeys() << ", dt " << dt << ", yaw "
                 << parts->player.yaw << ", player from (" << before.x << ", " << before.z << ") to (" << at.x << ", "
                 << at.z << ")";
            return line.str();
        };
        ASSERT_TRUE(finite(at)) << replay();
        ASSERT_EQ(beyondTheWalls(at), "") << replay();
        ASSERT_EQ(sunkIntoABox(*world, at), "") << replay();
        ASSERT_EQ(parts->body.position, at);
        ASSERT_EQ(camera.position, at);
        for (const Enemy& e : enemies) {
            ASSERT_TRUE(finite(e.position)) << replay();
            ASSERT_EQ(sunkIntoABox(*world, e.position), "") << "a plate; " << replay();
        }
        recycleDestroyed();
    }
}

// Frames of a tenth of a second at most (a game falling behind), and of up to
// a second (full HD on software GL).
INSTANTIATE_TEST_SUITE_P(FramesUpTo, RandomPlay, testing::Values(0.1f, 1.0f),
                         [](const testing::TestParamInfo<float>& info) {
                             return info.param < 1.0f ? std::string("ATenthOfASecond") : std::string("ASecond");
                         });

}  // namespace

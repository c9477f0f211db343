// Random play against the real world: whatever the keys, the mouse and the
// frame time do, the player stays inside the walls and nothing turns to NaN.
#include "engine/physics/physics_world.h"
#include "engine/physics/player.h"
#include "engine/render/camera.h"
#include "input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

namespace {

constexpr std::uint32_t kSeed = 20261216;
constexpr int kFrames = 20000;
constexpr float kMaxDt = 0.1f;
constexpr float kWallLimit = 34.0f;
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

// Index of the obstacle box whose floor footprint holds p, or -1.
int boxUnder(const PhysicsWorld& world, const glm::vec3& p)
{
    for (size_t i = 0; i < world.arenaBoxes.size(); ++i) {
        const AxisAlignedBoundingBox& box = world.arenaBoxes[i];
        const glm::vec3 lo = glm::min(box.cornerA, box.cornerB), hi = glm::max(box.cornerA, box.cornerB);
        if (p.x > lo.x && p.x < hi.x && p.z > lo.z && p.z < hi.z) return int(i);
    }
    return -1;
}

class RandomPlay : public testing::Test {
protected:
    void SetUp() override
    {
        resetInput(1920, 1080);
        nextBodyId = 0;
        world.add(&parts.body);
        world.addArenaBoxes();
        world.addArenaWalls();
        for (const glm::vec3& at : kSpawnPoints) bringIntoPlay(enemies.emplace_back(Model(), at));
    }
    void TearDown() override { resetInput(1920, 1080); }

    void bringIntoPlay(Enemy& e)
    {
        e.collider->center = e.position;
        e.active = true;
        world.addEnemyBody(e);
    }

    // What the enemy pool does with a destroyed plate, minus the explosion.
    void recycleDestroyed()
    {
        for (size_t i = 0; i < enemies.size(); ++i) {
            Enemy& e = enemies[i];
            if (!e.destroyed) continue;
            e.destroyed = false;
            e.position = kSpawnPoints[i];
            world.removeBody(e.bodyId);
            bringIntoPlay(e);
        }
        if (parts.player.lives < 1) parts.player.lives = 3;
    }

    Camera camera{0.0f, 2.0f, 0.0f, nullptr};
    PlayerParts parts{&camera};
    PhysicsWorld world{&parts.player};
    std::deque<Enemy> enemies;
};

TEST_F(RandomPlay, PlayerStaysInsideTheWallsAndEverythingStaysFinite)
{
    std::mt19937 rng(kSeed);
    int holdLeft = 0;
    int framesInBoxes = 0;
    int enemiesDestroyed = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (holdLeft-- <= 0) {  // a new set of keys, held for up to 60 frames
            for (int key : kWalkKeys) keysHeld[key] = rng() % 2;
            holdLeft = int(rng() % 60);
        }
        cursorX = 960 + int(rng() % 201) - 100;
        cursorY = 540 + int(rng() % 61) - 30;
        parts.player.shotFired = rng() % 20 == 0;
        const float dt = kMaxDt * float(1 + rng() % 1000) / 1000.0f;
        const glm::vec3 before = parts.player.position;

        world.step(dt);

        const glm::vec3 at = parts.player.position;
        ASSERT_TRUE(finite(at)) << "frame " << frame;
        ASSERT_LT(std::fabs(at.x), kWallLimit) << "frame " << frame;
        ASSERT_LT(std::fabs(at.z), kWallLimit) << "frame " << frame;
        ASSERT_EQ(parts.body.position, at);
        ASSERT_EQ(camera.position, at);
        for (const Enemy& e : enemies) ASSERT_TRUE(finite(e.position)) << "frame " << frame;

        // Not a rule of the game: recorded so the first entry can be replayed.
        const int box = boxUnder(world, at);
        if (box >= 0 && framesInBoxes++ == 0) {
            std::ostringstream line;
            line << "player centre enters box " << box + 1 << " footprint: seed " << kSeed << ", frame " << frame
                 << ", keys " << heldKeys() << ", dt " << dt << ", yaw " << parts.player.yaw << ", from ("
                 << before.x << ", " << before.z << ") to (" << at.x << ", " << at.z << ")";
            std::cout << line.str() << "\n";
            RecordProperty("firstBoxEntry", line.str());
        }
        for (const Enemy& e : enemies) enemiesDestroyed += e.destroyed;
        recycleDestroyed();
    }
    std::cout << "frames with the player centre inside a box footprint: " << framesInBoxes << " of " << kFrames
              << "; enemies destroyed: " << enemiesDestroyed << "\n";
}

}  // namespace

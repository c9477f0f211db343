#include "controls/actions.h"
#include "engine/physics/enemy.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/player.h"
#include "engine/render/camera.h"
#include "input.h"
#include "recording_sound_engine.h"
#include "solid_arena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

namespace {

// The player standing still (no keys, mouse at rest) in the arena, with enemies
// brought into play the way the enemy pool does it.
class EnemyBody : public testing::Test {
protected:
    void SetUp() override { resetInput(1920, 1080); }

    void placePlayer(glm::vec3 at)
    {
        world.reset();
        enemies.clear();
        nextBodyId = 0;
        camera = std::make_unique<Camera>(at.x, at.y, at.z);
        parts = std::make_unique<PlayerParts>(camera.get());
        world = std::make_unique<PhysicsWorld>(&parts->player);
        world->addPlayerAndArena(&parts->body);
    }

    Enemy& spawn(glm::vec3 at)
    {
        Enemy& e = enemies.emplace_back(at);
        e.active = true;
        world->addEnemyBody(e);
        return e;
    }

    Player& player() { return parts->player; }

    static void expectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f)
    {
        EXPECT_NEAR(a.x, b.x, eps);
        EXPECT_NEAR(a.y, b.y, eps);
        EXPECT_NEAR(a.z, b.z, eps);
    }

    // The plate, its sphere and its body always share one place.
    void expectEnemyAt(const Enemy& e, const glm::vec3& where)
    {
        expectNear(e.position, where);
        expectNear(e.collider->center, where);
        for (PhysicsObject* body : world->objects)
            if (body->id == e.bodyId) expectNear(body->position, where);
    }

    std::unique_ptr<Camera> camera;
    std::unique_ptr<PlayerParts> parts;
    std::unique_ptr<PhysicsWorld> world;
    std::deque<Enemy> enemies;
};

TEST_F(EnemyBody, FliesStraightAtThePlayerAndFacesItsFlight)
{
    placePlayer({0, 2, 0});
    Enemy& e = spawn({0, 0, 28.5f});
    e.rotation = glm::mat4(0.0f);  // anything: the step turns it
    world->step(0.1f);
    // Divided by the 3-D distance, so a little short of 5 units per second.
    const float vz = -28.5f / std::sqrt(28.5f * 28.5f + 4.0f) * 5.0f;
    expectEnemyAt(e, {0, 0, 28.5f + vz * 0.1f});
    expectNear(glm::vec3(e.rotation * glm::vec4(0, 0, 1, 0)), {0, 0, -1});
    expectNear(glm::vec3(e.rotation * glm::vec4(1, 0, 0, 0)), {-1, 0, 0});
    expectNear(glm::vec3(e.rotation[3]), {0, 0, 0});
    EXPECT_FALSE(e.destroyed);
}

TEST_F(EnemyBody, HeadingFollowsAnyHorizontalVelocity)
{
    placePlayer({0, 2, 0});
    Enemy& e = spawn({12, 0, -9});
    world->step(0.01f);
    expectNear(glm::vec3(e.rotation * glm::vec4(0, 0, 1, 0)), {-0.8f, 0, 0.6f});
    expectNear(glm::vec3(e.rotation * glm::vec4(0, 1, 0, 0)), {0, 1, 0});
}

TEST_F(EnemyBody, TheFartherOfTwoTouchingEnemiesWaitsButTurns)
{
    placePlayer({0, 2, 0});
    Enemy& nearer = spawn({0, 0, 10});
    Enemy& farther = spawn({0, 0, 12.5f});
    farther.rotation = glm::mat4(0.0f);
    world->step(0.1f);
    // The nearer one flies on at full speed along its normalised heading.
    expectEnemyAt(nearer, {0, 0, 10 - 5 * 0.1f});
    expectEnemyAt(farther, {0, 0, 12.5f});
    expectNear(glm::vec3(farther.rotation * glm::vec4(0, 0, 1, 0)), {0, 0, -1});
}

// Box 3 spans x 3.25 .. 23.75 and z 4.25 .. 24.75; its +z side is at z = 24.75.
TEST_F(EnemyBody, BoxesAndWalls)
{
    struct Case {
        const char* name;
        glm::vec3 playerAt;
        glm::vec3 enemyAt;
        glm::vec3 expected;
    };
    const float slide = 2 * 5 * 0.1f;  // two steps at full speed along the side
    const Case cases[] = {
        {"straight into the side stops", {13.5f, 2, 0}, {13.5f, 0, 26}, {13.5f, 0, 26}},
        {"arriving at an angle slides at twice the speed", {20, 2, 0}, {10, 0, 26}, {10 + slide, 0, 26}},
        {"arriving the other way slides the other way", {5, 2, 0}, {10, 0, 26}, {10 - slide, 0, 26}},
        {"flying away from a touched side keeps its course", {13.5f, 2, 33}, {13.5f, 0, 25}, {13.5f, 0, 25.5f}},
        // Through the wall at x = 34, at full speed rather than at its velocity.
        {"a touched wall is ignored", {0, 2, 0}, {33, 0, 0}, {32.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placePlayer(c.playerAt);
        Enemy& e = spawn(c.enemyAt);
        world->step(0.1f);
        expectEnemyAt(e, c.expected);
    }
}

// Box 4 spans x -25.2 .. -11.8 and z 4.1 .. 25.1. A plate by its -x side
// near the -z corner, heading for a player beyond the far (+z) corner, slides
// along that side and round the corner, never into the box, at 20 frames a
// second as at 60.
TEST_F(EnemyBody, BySideNearItsCornerItSlidesAlongThatSide)
{
    const float seconds = 4.0f;
    for (float dt : {0.05f, 1.0f / 60.0f}) {
        SCOPED_TRACE(testing::Message() << "dt " << dt);
        placePlayer({-5, 2, 30});
        Enemy& e = spawn({-26.71f, 0, 5});
        for (int frame = 0; frame < int(std::lround(seconds / dt)); ++frame) {
            world->step(dt);
            ASSERT_EQ(sunkIntoABox(*world, e.position), "") << "frame " << frame;
            if (e.position.z < 25.1f) {
                ASSERT_NEAR(e.position.x, -26.71f, 1e-4f) << "frame " << frame;
            }
        }
        EXPECT_GT(e.position.z, 25.1f + kSphereRadius);
        EXPECT_FALSE(e.destroyed);
    }
}

TEST_F(EnemyBody, TouchingThePlayerCostsOneLifeEach)
{
    RecordingSoundEngine sounds;
    for (int count : {1, 2}) {
        SCOPED_TRACE(count);
        sounds.clear();
        placePlayer({0, 2, 0});
        const glm::vec3 starts[] = {{0, 0, 2}, {2, 0, 0}};
        for (int i = 0; i < count; ++i) spawn(starts[i]);
        world->step(0.1f);
        EXPECT_EQ(player().lives, 3 - count);
        EXPECT_EQ(player().score, 0);
        const std::vector<std::string> log = sounds.log();
        EXPECT_EQ(std::count(log.begin(), log.end(), "once:" + SoundDirectory + "Treffer.wav"), count);
        EXPECT_EQ(log.size(), size_t(count));
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(enemies[i].destroyed);
            expectEnemyAt(enemies[i], starts[i]);  // no move on the crash
        }
        for (PhysicsObject* body : world->objects) EXPECT_TRUE(body->collisions.empty());
    }
}

// Sprinting at a plate for a whole second: in one step the two would pass
// each other without ever touching. The plate takes one life, however many
// steps of the frame are left after the crash.
TEST_F(EnemyBody, InALongFrameAPlateInTheWayStillHitsOnce)
{
    RecordingSoundEngine sounds;
    placePlayer({0, 2, 0});
    player().yaw = 3.14159265f;  // along -z
    Enemy& e = spawn({0, 0, -6});
    keysHeld[kKeyW] = keysHeld[kKeyLeftShift] = true;
    readBoundActions();
    world->step(1.0f);
    EXPECT_EQ(player().lives, 2);
    EXPECT_TRUE(e.destroyed);
    const std::vector<std::string> log = sounds.log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "once:" + SoundDirectory + "Treffer.wav"), 1);
}

TEST_F(EnemyBody, RightBelowThePlayerItStaysPutWithoutNaN)
{
    placePlayer({0, 2, 0});
    Enemy& e = spawn({0, 0, 0});
    parts->sphere.center = glm::vec3(0, 50, 0);  // keep the player out of reach
    const glm::mat4 heading = e.rotation;
    world->step(0.1f);
    expectEnemyAt(e, {0, 0, 0});
    EXPECT_EQ(e.rotation, heading);
}

}  // namespace

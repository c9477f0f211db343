#include "engine/physics/physics_world.h"
#include "engine/physics/player.h"
#include "engine/render/camera.h"
#include "input.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;

// Keeps the contacts it was handed before the base resolve empties them.
struct RecordingBody : PhysicsObject {
    using PhysicsObject::PhysicsObject;
    std::vector<CollisionInfo> seen;
    void resolve(float dt) override
    {
        seen = collisions;
        PhysicsObject::resolve(dt);
    }
};

class World : public testing::Test {
protected:
    void SetUp() override { resetInput(1920, 1080); }

    // The start-up order: player body, boxes, walls.
    void build(glm::vec3 playerAt, float yaw)
    {
        world.reset();
        enemies.clear();
        nextBodyId = 0;
        camera = std::make_unique<Camera>(playerAt.x, playerAt.y, playerAt.z);
        parts = std::make_unique<PlayerParts>(camera.get());
        parts->player.yaw = yaw;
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

    std::vector<int> ids() const
    {
        std::vector<int> out;
        for (const PhysicsObject* body : world->objects) out.push_back(body->id);
        return out;
    }

    std::unique_ptr<Camera> camera;
    std::unique_ptr<PlayerParts> parts;
    std::unique_ptr<PhysicsWorld> world;
    std::deque<Enemy> enemies;
};

TEST_F(World, ArenaBodiesInTheirFixedOrder)
{
    build({0, 2, 0}, kPi);
    spawn({0, 0, 28.5f});
    ASSERT_EQ(ids(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const BodyKind kinds[] = {kPlayerBody,    kArenaBoxBody,  kArenaBoxBody,  kArenaBoxBody,  kArenaBoxBody,
                              kArenaWallBody, kArenaWallBody, kArenaWallBody, kArenaWallBody, kEnemyBody};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(world->objects[i]->kind, kinds[i]) << "body " << i;
    EXPECT_EQ(enemies[0].bodyId, 9);
    // Box 4 spans x -25.2 .. -11.8 and z 4.1 .. 25.1, 20 high.
    const AxisAlignedBoundingBox& box4 = world->arenaBoxes[3];
    EXPECT_FLOAT_EQ(box4.cornerA.x, -25.2f);
    EXPECT_FLOAT_EQ(box4.cornerB.z, 25.1f);
    EXPECT_FLOAT_EQ(box4.cornerA.y, 20.0f);
    // The wall at z = 34.
    EXPECT_EQ(world->arenaWalls[2].normal, glm::vec3(0, 0, -1));
    EXPECT_FLOAT_EQ(world->arenaWalls[2].distance, 34.0f);
}

// Contacts are found at the predicted places and arrive in list order, each
// with the other body's own position (not its shape's) and kind.
TEST_F(World, EachTouchingPairGivesBothBodiesOneContact)
{
    build({0, 2, 0}, kPi);
    world = std::make_unique<PhysicsWorld>(&parts->player);  // only the bodies below
    BoundingSphere shapes[] = {{{0, 0, 0}, 1.5f}, {{4, 0, 0}, 1.5f}, {{-2, 0, 0}, 1.5f}, {{50, 0, 0}, 1.5f}};
    RecordingBody a(&shapes[0], kArenaWallBody, {100, 0, 0});
    RecordingBody b(&shapes[1], kArenaBoxBody, {200, 0, 0});
    RecordingBody c(&shapes[2], kPlayerBody, {300, 0, 0});
    RecordingBody d(&shapes[3], kArenaBoxBody, {400, 0, 0});
    b.velocity = glm::vec3(-90, 0, 0);  // touches a only after its prediction, one 60 Hz step ahead
    for (RecordingBody* body : {&a, &b, &c, &d}) world->add(body);
    world->step(1.0f / 60.0f);

    ASSERT_EQ(a.seen.size(), 2u);
    EXPECT_EQ(a.seen[0].otherPosition, b.position);
    EXPECT_EQ(a.seen[0].otherKind, kArenaBoxBody);
    EXPECT_FLOAT_EQ(a.seen[0].value, -0.5f);
    EXPECT_EQ(a.seen[1].otherPosition, c.position);
    EXPECT_EQ(a.seen[1].otherKind, kPlayerBody);
    EXPECT_FLOAT_EQ(a.seen[1].value, -1.0f);
    ASSERT_EQ(b.seen.size(), 1u);
    EXPECT_EQ(b.seen[0].otherPosition, a.position);
    EXPECT_EQ(b.seen[0].otherKind, kArenaWallBody);
    EXPECT_FLOAT_EQ(b.seen[0].value, -0.5f);
    ASSERT_EQ(c.seen.size(), 1u);
    EXPECT_EQ(c.seen[0].otherPosition, a.position);
    EXPECT_TRUE(d.seen.empty());
    // A touched static body stays put: its shape goes back, its position holds.
    EXPECT_EQ(shapes[1].center, glm::vec3(4, 0, 0));
    EXPECT_EQ(b.position, glm::vec3(200, 0, 0));
    for (RecordingBody* body : {&a, &b, &c, &d}) EXPECT_TRUE(body->collisions.empty());
}

// The player at `from` looks along -z; enemies stand at `enemyAt` (in spawn order).
TEST_F(World, Shots)
{
    struct Case {
        const char* name;
        glm::vec3 from;
        std::vector<glm::vec3> enemyAt;
        std::vector<bool> destroyed;
    };
    const Case cases[] = {
        {"nothing on the ray", {0, 2, 0}, {}, {}},
        // Between boxes 3 and 2, looking at box 2's +z side 6.75 ahead.
        {"an enemy behind box 2", {13.7f, 2, 2.5f}, {{13.7f, 0, -30}}, {false}},
        {"an enemy in front of box 2", {13.7f, 2, 2.5f}, {{13.7f, 0, -1.5f}}, {true}},
        {"two enemies on the ray, the farther spawned first", {0, 2, 0}, {{0, 0, -20}, {0, 0, -10}}, {false, true}},
        {"an enemy behind the player and one in front", {0, 2, 0}, {{0, 0, 8}, {0, 0, -15}}, {false, true}},
        {"only an enemy behind the player", {0, 2, 0}, {{0, 0, 8}}, {false}},
        {"an enemy beside the ray", {0, 2, 0}, {{2, 0, -10}}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.from, kPi);
        for (const glm::vec3& at : c.enemyAt) spawn(at);
        parts->player.shotFired = true;
        world->step(0.01f);
        int hits = 0;
        for (size_t i = 0; i < enemies.size(); ++i) {
            EXPECT_EQ(enemies[i].destroyed, c.destroyed[i]) << "enemy " << i;
            hits += enemies[i].destroyed;
        }
        EXPECT_EQ(parts->player.score, 10 * hits);
        EXPECT_EQ(parts->player.platesShot, hits);
        EXPECT_FALSE(parts->player.shotFired);
        world->step(0.01f);  // no new shot: nothing more happens
        EXPECT_EQ(parts->player.score, 10 * hits);
        EXPECT_EQ(parts->player.platesShot, hits);
    }
}

// A long frame's shot is traced once, from where its sub-steps leave the
// bodies: a plate that flies onto the line of sight during the frame is hit.
// The ray misses a sphere whose centre is 1.27 or more to its side.
TEST_F(World, ALongFramesShotIsTracedWhereTheFrameEnds)
{
    build({0, 2, 0}, kPi);
    Enemy& plate = spawn({1.6f, 0, -8});
    parts->player.shotFired = true;
    world->step(0.5f);
    EXPECT_LT(plate.position.x, 1.2f);
    EXPECT_TRUE(plate.destroyed);
    EXPECT_EQ(parts->player.score, 10);
    EXPECT_FALSE(parts->player.shotFired);
}

TEST_F(World, RemovingABodyKeepsTheOrderAndFreesIt)
{
    build({0, 2, 0}, kPi);
    spawn({0, 0, 28.5f});
    spawn({28.5f, 0, 0});
    spawn({0, 0, -28.5f});
    world->removeBody(10);
    EXPECT_EQ(ids(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}));
    EXPECT_EQ(world->enemyBodies.size(), 2u);
    world->removeBody(42);  // no such body
    EXPECT_EQ(world->objects.size(), 11u);

    // Recycling a plate many times keeps one body for it, never a pile.
    for (int round = 0; round < 100; ++round) {
        world->removeBody(enemies[1].bodyId);
        world->addEnemyBody(enemies[1]);
    }
    EXPECT_EQ(world->enemyBodies.size(), 3u);
    EXPECT_EQ(world->objects.size(), 12u);
    EXPECT_EQ(world->objects.back()->id, enemies[1].bodyId);
    EXPECT_EQ(enemies[1].bodyId, 111);
}

}  // namespace

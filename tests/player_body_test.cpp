#include "controls/actions.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/player.h"
#include "engine/render/camera.h"
#include "input.h"
#include "solid_arena.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kSpeed = 6.0f;

void holdKeys(std::initializer_list<int> keys)
{
    for (bool& k : keysHeld) k = false;
    for (int k : keys) keysHeld[k] = true;
    readBoundActions();  // the pass's input step
}

void expectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-5f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(WalkStep, KeysSprintAndFlattening)
{
    const float s = 2.0f;
    // Looking down and along -z: forward is -z on the floor, right is +x.
    const glm::vec3 f(0.0f, 0.6f, -0.8f);
    struct Case {
        std::initializer_list<int> keys;
        glm::vec3 expected;
    };
    const float diag = s;  // each of two perpendicular keys adds a full step
    const Case cases[] = {
        {{}, {0, 0, 0}},
        {{kKeyW, kKeyS}, {0, 0, 0}},
        {{kKeyA, kKeyD}, {0, 0, 0}},
        {{kKeyW}, {0, 0, -s}},
        {{kKeyS}, {0, 0, s}},
        {{kKeyD}, {s, 0, 0}},
        {{kKeyA}, {-s, 0, 0}},
        {{kKeyW, kKeyD}, {diag, 0, -diag}},
        {{kKeyLeftShift, kKeyW}, {0, 0, -1.5f * s}},
        {{kKeyLeftShift}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        holdKeys(c.keys);
        SCOPED_TRACE(testing::Message() << "keys held: " << c.keys.size());
        expectNear(walkStep(s, f), c.expected);
    }
    holdKeys({});
}

// A player with the arena around it, stepped by the real world.
class PlayerBody : public testing::Test {
protected:
    void SetUp() override
    {
        resetInput(1920, 1080);
        nextBodyId = 0;
    }

    void placePlayer(glm::vec3 at, float yaw)
    {
        camera = std::make_unique<Camera>(at.x, at.y, at.z);
        parts = std::make_unique<PlayerParts>(camera.get());
        parts->player.yaw = yaw;
        world = std::make_unique<PhysicsWorld>(&parts->player);
        world->addPlayerAndArena(&parts->body);
    }

    Player& player() { return parts->player; }

    // The player, its body, its sphere and the camera always share one place.
    void expectTogetherAt(const glm::vec3& where, float eps = 1e-5f)
    {
        expectNear(player().position, where, eps);
        expectNear(parts->body.position, where, eps);
        expectNear(parts->sphere.center, where, eps);
        expectNear(camera->position, where, eps);
        EXPECT_TRUE(parts->body.collisions.empty());
    }

    std::unique_ptr<Camera> camera;
    std::unique_ptr<PlayerParts> parts;
    std::unique_ptr<PhysicsWorld> world;
};

TEST_F(PlayerBody, MouseTurnsTheViewAndTheCameraWithoutWalking)
{
    placePlayer({0, 2, 0}, 3.14f);
    cursorX = 960 - 100;  // 100 px left: yaw grows by 0.1
    cursorY = 540 + 50;   // 50 px down: pitch falls by 0.05
    world->step(0.1f);
    EXPECT_FLOAT_EQ(player().yaw, 3.24f);
    EXPECT_FLOAT_EQ(player().pitch, -0.05f);
    const glm::vec3 front(std::sin(3.24f) * std::cos(-0.05f), std::sin(-0.05f), std::cos(3.24f) * std::cos(-0.05f));
    expectNear(player().front, front);
    EXPECT_EQ(player().walkDelta, glm::vec3(0.0f));
    expectTogetherAt({0, 2, 0});
    const glm::vec3 eye(0, 2, 0);
    EXPECT_EQ(camera->view, glm::lookAt(eye, eye + player().front, glm::vec3(0, 1, 0)));
}

// Four hundred turns one way at the lowest sensitivity, then one pixel: the
// pixel still turns the view by its 0.0001 radians, because the yaw is kept
// within one turn instead of growing with each.
TEST_F(PlayerBody, AOnePixelTurnCountsAfterHundredsOfTurns)
{
    placePlayer({0, 2, 0}, 3.14f);
    player().mouseSensitivity = mouseTurnPerPixel(0.1f);
    const double pixelsPerTurn = 6.283185307 / 0.0001;
    for (int i = 0; i < 400; ++i) {
        cursorX = 960 - pixelsPerTurn;
        world->step(0.0f);
    }
    EXPECT_GE(player().yaw, 0.0f);
    EXPECT_LT(player().yaw, 6.2832f);
    const float before = player().yaw;
    cursorX = 960 - 1;
    world->step(0.0f);
    EXPECT_NEAR(player().yaw - before, 0.0001f, 0.000002f);
    const glm::vec3 front(std::sin(player().yaw), 0.0f, std::cos(player().yaw));
    expectNear(player().front, front);
}

// The same mouse movement, 100 px left and 50 px down, at the player's
// mouse_sensitivity and invert_mouse.
TEST_F(PlayerBody, SensitivityScalesTheTurnAndInvertFlipsOnlyThePitch)
{
    struct Case {
        float sensitivity;
        bool inverted;
        float yawTurn;
        float pitchTurn;
    };
    const Case cases[] = {
        {1.0f, false, 0.1f, -0.05f},
        {1.0f, true, 0.1f, 0.05f},
        {2.0f, false, 0.2f, -0.1f},
        {2.0f, true, 0.2f, 0.1f},
        {0.5f, true, 0.05f, 0.025f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sensitivity " << c.sensitivity << (c.inverted ? ", inverted" : ""));
        placePlayer({0, 2, 0}, 3.14f);
        player().mouseSensitivity = mouseTurnPerPixel(c.sensitivity);
        player().invertMouse = c.inverted;
        cursorX = 960 - 100;
        cursorY = 540 + 50;
        world->step(0.1f);
        EXPECT_FLOAT_EQ(player().yaw, 3.14f + c.yawTurn);
        EXPECT_FLOAT_EQ(player().pitch, c.pitchTurn);
    }
    // The standard setting turns by exactly the standard amount, bit for bit.
    EXPECT_EQ(mouseTurnPerPixel(1.0f), 0.001f);
}

TEST_F(PlayerBody, PitchStaysWithinItsLimit)
{
    placePlayer({0, 2, 0}, 3.14f);
    for (double offset : {-1e6, 2e6, -3e6}) {
        cursorY = 540 + offset;
        world->step(0.016f);
        EXPECT_FLOAT_EQ(std::fabs(player().pitch), 1.56f);
        EXPECT_TRUE(std::isfinite(camera->view[0][0]));
    }
}

TEST_F(PlayerBody, WalksFreelyInTheOpen)
{
    placePlayer({0, 2, 0}, 0.0f);  // looking along +z
    holdKeys({kKeyW, kKeyD});
    world->step(0.1f);
    const float step = kSpeed * 0.1f;
    expectTogetherAt({-step, 2, step});  // right of +z is -x
    expectNear(player().walkDelta, {-step, 0, step});
    holdKeys({});
}

struct SlideCase {
    const char* name;
    glm::vec3 start;
    float yaw;
    std::initializer_list<int> keys;
    float dt;
    glm::vec3 expected;
};

// Slide length: speed * acos(|n.u|) * dt, along the surface's tangent nearer
// to the walk; sprinting does not lengthen it. Walking at 1 rad from a wall's
// tangent:
float glance(float dt) { return kSpeed * std::acos(std::sin(1.0f)) * dt; }
const float kGlance = glance(0.1f);

// One 60 Hz frame: a single physics step, 0.1 long at walking speed.
constexpr float kFrame = 1.0f / 60.0f;

// Each start is within one step of the surface's contact band (1.5 from it),
// so the step runs into it.
TEST_F(PlayerBody, WallsAndBoxes)
{
    const float glancing = glance(kFrame);
    const SlideCase cases[] = {
        {"straight into the x = 34 wall", {32.45f, 2, 0}, kPi / 2, {kKeyW}, kFrame, {32.45f, 2, 0}},
        {"at an angle along the x = 34 wall", {32.45f, 2, 0}, 1.0f, {kKeyW}, kFrame, {32.45f, 2, glancing}},
        {"sprinting along the wall", {32.45f, 2, 0}, 1.0f, {kKeyW, kKeyLeftShift}, kFrame, {32.45f, 2, glancing}},
        {"backward along the x = -34 wall", {-32.45f, 2, 0}, 1.0f, {kKeyS}, kFrame, {-32.45f, 2, -glancing}},
        {"into the corner of two walls", {32.48f, 2, 32.45f}, 0.3f, {kKeyW}, kFrame, {32.48f, 2, 32.45f}},
        // The box's +z side is 1.2 away: touching, but walking off it is free.
        {"away from a touching box", {-15, 2, -2.5f}, 0.0f, {kKeyW}, 0.01f, {-15, 2, -2.5f + kSpeed * 0.01f}},
        // Walking along (sin 1, 0, -cos 1) into the +z side: the angle to its
        // normal is 1 rad, and the slide goes +x, the side's way nearer the walk.
        {"into a box side at an angle", {-15, 2, -2.15f}, kPi - 1.0f, {kKeyW}, kFrame,
         {-15 + kSpeed * std::acos(std::cos(1.0f)) * kFrame, 2, -2.15f}},
    };
    for (const SlideCase& c : cases) {
        SCOPED_TRACE(c.name);
        placePlayer(c.start, c.yaw);
        holdKeys(c.keys);
        world->step(c.dt);
        expectTogetherAt(c.expected);
    }
    holdKeys({});
}

// Box 4 spans x -25.2 .. -11.8 and z 4.1 .. 25.1. Walking almost straight
// into its -x side near the -z corner, the player slides slowly along that
// side, at speed * acos(|n.u|), and never into the box, at 20 frames a
// second as at 60.
TEST_F(PlayerBody, IntoASideByItsCornerSlidesAlongThatSide)
{
    const float yaw = 1.52f;
    const float seconds = 2.0f;
    for (float dt : {0.05f, kFrame}) {
        SCOPED_TRACE(testing::Message() << "dt " << dt);
        placePlayer({-26.71f, 2, 5.0f}, yaw);
        holdKeys({kKeyW});
        for (int frame = 0; frame < int(std::lround(seconds / dt)); ++frame) {
            world->step(dt);
            ASSERT_EQ(sunkIntoABox(*world, player().position), "") << "frame " << frame;
        }
        expectTogetherAt({-26.71f, 2, 5.0f + kSpeed * std::acos(std::sin(yaw)) * seconds}, 1e-4f);
    }
    holdKeys({});
}

// A frame of any length turns the view once with the mouse, the gun sways
// with the frame's whole walk, and no step runs through a wall: sprinting at
// the z = -34 wall down the lane between boxes 1 and 2, the player stops at
// it. A frame past a second (a stopped process) moves as far as a second; one
// that is not a number moves nothing.
TEST_F(PlayerBody, LongFramesTurnOnceAndStopAtTheWall)
{
    struct Case {
        float dt;
        float walked;  // the frame's sprint, as the gun sees it
        float z;       // where the eye ends
    };
    const float sprint = 1.5f * kSpeed;
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    const float start = -28.0f;
    const Case cases[] = {
        {0.2f, 0.2f * sprint, start - 0.2f * sprint * std::cos(0.1f)},
        {0.5f, 0.5f * sprint, -32.5f},
        {1.0f, sprint, -32.5f},
        {3.0f, sprint, -32.5f},
        {inf, sprint, -32.5f},
        {nan, 0.0f, start},
    };
    holdKeys({kKeyW, kKeyLeftShift});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt);
        placePlayer({0, 2, start}, kPi);
        cursorX = 960 - 100;  // 100 px left: yaw grows by 0.1
        world->step(c.dt);
        EXPECT_FLOAT_EQ(player().yaw, kPi + 0.1f);
        EXPECT_NEAR(glm::length(player().walkDelta), c.walked, 1e-4f);
        // Sprinting at 0.15 a step, the last one stops up to that short of the wall's band.
        EXPECT_NEAR(player().position.z, c.z, 0.15f);
        EXPECT_GE(player().position.z, -32.5f);
        EXPECT_EQ(beyondTheWalls(player().position), "");
    }
    holdKeys({});
}

// Contacts handed in directly: only the last box or wall contact steers the
// slide, and an enemy after it blocks the step.
TEST_F(PlayerBody, AnEnemyAsTheLastContactBlocksTheStep)
{
    CollisionInfo wall;
    wall.hit = true;
    wall.otherKind = kArenaWallBody;
    wall.tangent = glm::vec3(0, 0, 1);
    wall.normal = glm::vec3(-1, 0, 0);
    CollisionInfo enemy;
    enemy.hit = true;
    enemy.otherKind = kEnemyBody;

    struct Case {
        const char* name;
        std::initializer_list<CollisionInfo> contacts;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {"wall then enemy", {wall, enemy}, {32.4f, 2, 0}},
        {"enemy then wall", {enemy, wall}, {32.4f, 2, kGlance}},
    };
    holdKeys({kKeyW});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placePlayer({32.4f, 2, 0}, 1.0f);
        parts->body.beginFrame(0.1f);
        parts->body.predict(0.1f);
        for (const CollisionInfo& info : c.contacts) parts->body.addCollision(info);
        parts->body.resolve(0.1f);
        expectTogetherAt(c.expected);
    }
    holdKeys({});
}

TEST_F(PlayerBody, NoHorizontalWalkDuringAContactStaysPut)
{
    placePlayer({32.4f, 2, 0}, 1.0f);
    parts->body.beginFrame(0.1f);
    parts->body.predict(0.1f);  // no key held: no displacement
    CollisionInfo wall;
    wall.hit = true;
    wall.otherKind = kArenaWallBody;
    wall.tangent = glm::vec3(0, 0, 1);
    wall.normal = glm::vec3(-1, 0, 0);
    parts->body.addCollision(wall);
    parts->body.resolve(0.1f);
    expectTogetherAt({32.4f, 2, 0});
}

}  // namespace

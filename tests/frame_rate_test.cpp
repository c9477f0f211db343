// One scripted walk at different frame rates: turns, sprints, along a box and
// round its corner, into walls, then pressed into a corner. At every rate the
// player keeps out of the boxes and inside the walls on every frame, and ends
// in the same place.
#include "controls/actions.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/player.h"
#include "engine/render/camera.h"
#include "input.h"
#include "screen.h"
#include "solid_arena.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>

namespace {

struct Leg {
    const char* what;
    float seconds;  // a whole number of frames at every rate below
    float turn;     // radians to the left: one mouse movement, read by the leg's first frame
    std::initializer_list<int> keys;
};

// From the start, (0, 2, 0) looking along -z. The contacts near the end are
// at an angle, so the places where they start differ little between rates:
// the view glances into the north wall, then presses into it and slides
// slowly into the corner with the east wall.
const Leg kWalk[] = {
    {"sprint north up the middle", 1.4f, 0.0f, {kKeyW, kKeyLeftShift}},
    {"veer right into box 2's west side", 0.8f, -0.45f, {kKeyW}},
    {"along it and round its north-west corner", 2.0f, 0.0f, {kKeyW}},
    {"on into the north wall", 1.0f, 0.0f, {kKeyW}},
    {"back off", 0.4f, 0.0f, {kKeyS}},
    {"sprint east, glancing into the north wall", 2.8f, -0.95f, {kKeyW, kKeyLeftShift}},
    {"press into it, sliding slowly into the corner", 2.6f, 1.23f, {kKeyW}},
    {"walk out of the corner", 1.0f, 2.0f, {kKeyW}},
};

// The finest rate walks nearest to the continuous path; the others end this close to it.
constexpr int kFinestRate = 240;
constexpr float kSamePlace = 0.1f;

struct Walked {
    glm::vec3 end{0.0f};
    std::string problem;  // the first frame sunk into a box or beyond the walls
};

Walked walk(int fps)
{
    screenWidth = 1920.0f;
    screenHeight = 1080.0f;
    resetInput(1920, 1080);
    nextBodyId = 0;
    Camera camera(0.0f, 2.0f, 0.0f);
    PlayerParts parts(&camera);
    PhysicsWorld world(&parts.player);
    world.addPlayerAndArena(&parts.body);
    const float dt = 1.0f / float(fps);
    for (const Leg& leg : kWalk) {
        for (bool& k : keysHeld) k = false;
        for (int k : leg.keys) keysHeld[k] = true;
        readBoundActions();
        cursorX -= leg.turn / parts.player.mouseSensitivity;
        for (int frame = 0; frame < int(std::lround(leg.seconds * float(fps))); ++frame) {
            world.step(dt);
            const glm::vec3 at = parts.player.position;
            const std::string problem = sunkIntoABox(world, at) + beyondTheWalls(at);
            if (problem.empty()) continue;
            std::ostringstream where;
            where << leg.what << ", frame " << frame << ": " << problem;
            return {at, where.str()};
        }
    }
    return {parts.player.position, ""};
}

TEST(FrameRate, TheSameWalkEndsInTheSamePlaceAndKeepsOutOfTheArenasSolidParts)
{
    const Walked finest = walk(kFinestRate);
    ASSERT_EQ(finest.problem, "");
    for (int fps : {5, 30, 60}) {
        SCOPED_TRACE(testing::Message() << fps << " frames a second");
        const Walked walked = walk(fps);
        EXPECT_EQ(walked.problem, "");
        EXPECT_LT(glm::length(walked.end - finest.end), kSamePlace)
            << "ends at (" << walked.end.x << ", " << walked.end.z << "), at " << kFinestRate << " frames a second at ("
            << finest.end.x << ", " << finest.end.z << ")";
    }
}

}  // namespace

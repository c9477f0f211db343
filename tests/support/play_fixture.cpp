#include "play_fixture.h"

#include "input.h"
#include "screen.h"

#include <cmath>

void PlayFixture::SetUp()
{
    screenWidth = 1920.0f;
    screenHeight = 1080.0f;
    resetInput(1920, 1080);
    nextBodyId = 0;
    camera = std::make_unique<Camera>(0.0f, 2.0f, 0.0f);
    parts = std::make_unique<PlayerParts>(camera.get());
    world = std::make_unique<PhysicsWorld>(&parts->player);
    world->addPlayerAndArena(&parts->body);
}

void PlayFixture::placePlayer(const glm::vec3& at, float yaw)
{
    Player& p = parts->player;
    p.moveBy(0.0f, at - p.position);
    parts->sphere.center = at;
    parts->body.position = at;
    p.yaw = yaw;
    p.front = glm::vec3(std::sin(yaw), 0.0f, std::cos(yaw));
    camera->follow(p.position, p.front);
}

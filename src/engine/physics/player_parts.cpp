// The player's parts put together (his sphere, himself, his body) and put
// back as a game starts with them: the one place that reaches both the player
// (player.cpp) and his body (player_body.cpp), so neither calls the other back.
#include "engine/physics/player.h"

#include "engine/render/camera.h"

namespace {
constexpr float kPlayerRadius = 1.5f;
}  // namespace

void startPlayerOver(PlayerParts& parts)
{
    const glm::vec3& eye = kPlayerStartEye;
    Player& player = parts.player;
    Camera& camera = *player.camera;
    camera.position = eye;
    camera.view = glm::mat4(1.0f);
    const float sensitivity = player.mouseSensitivity;
    const bool inverted = player.invertMouse;
    player = Player(&camera, &parts.sphere);
    player.mouseSensitivity = sensitivity;
    player.invertMouse = inverted;
    parts.sphere.center = eye;
    parts.sphere.direction = glm::vec3(0.0f);
    parts.body.position = eye;
    parts.body.velocity = glm::vec3(0.0f);
    parts.body.collisions.clear();
}

PlayerParts::PlayerParts(Camera* camera)
    : sphere(camera->position, kPlayerRadius), player(camera, &sphere), body(&player)
{
}

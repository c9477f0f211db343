#include "engine/physics/player.h"

#include "actions.h"
#include "engine/render/camera.h"

namespace {
constexpr float kPlayerRadius = 1.5f;
constexpr float kSprintFactor = 1.5f;
}  // namespace

float mouseTurnPerPixel(float sensitivity) { return kStandardMouseTurn * sensitivity; }

Player::Player(Camera* camera, BoundingSphere* collider)
    : camera(camera), position(camera->position), collider(collider)
{
}

void Player::moveBy(float, const glm::vec3& delta)
{
    position += delta;
    camera->follow(position, front);
}

glm::vec3 walkStep(float s, const glm::vec3& f)
{
    glm::vec3 result(0.0f);
    if (held(Action::Sprint)) s *= kSprintFactor;
    // The view flattened to the floor, and the view crossed with up (to the right).
    const glm::vec3 forward = glm::normalize(glm::vec3(f.x, 0.0f, f.z));
    const glm::vec3 right = glm::normalize(glm::vec3(-f.z, 0.0f, f.x));
    // Tested independently: opposite keys cancel, two keys walk a diagonal.
    if (held(Action::Forward)) result += forward * s;
    if (held(Action::Back)) result -= forward * s;
    if (held(Action::Right)) result += right * s;
    if (held(Action::Left)) result -= right * s;
    return result;
}

void startPlayerOver(PlayerParts& parts)
{
    const glm::vec3& eye = kPlayerStartEye;
    Player& player = parts.player;
    Camera& camera = *player.camera;
    camera.position = eye;
    camera.front = glm::vec3(0.0f);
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

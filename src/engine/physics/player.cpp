#include "engine/physics/player.h"

#include "controls/actions.h"
#include "engine/render/camera.h"

#include <algorithm>

namespace {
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

namespace {

float keyAxis(Action plus, Action minus) { return (held(plus) ? 1.0f : 0.0f) - (held(minus) ? 1.0f : 0.0f); }

// A stick walks in proportion to its tilt, with the keys held too, but never
// faster along either way than a key walks.
glm::vec3 stickStep(float s, const glm::vec3& forward, const glm::vec3& right)
{
    const float ahead = std::clamp(keyAxis(Action::Forward, Action::Back) + walkStick.y, -1.0f, 1.0f);
    const float aside = std::clamp(keyAxis(Action::Right, Action::Left) + walkStick.x, -1.0f, 1.0f);
    return forward * (s * ahead) + right * (s * aside);
}

}  // namespace

glm::vec3 walkStep(float s, const glm::vec3& f)
{
    glm::vec3 result(0.0f);
    if (held(Action::Sprint)) s *= kSprintFactor;
    // The view flattened to the floor, and the view crossed with up (to the right).
    const glm::vec3 forward = glm::normalize(glm::vec3(f.x, 0.0f, f.z));
    const glm::vec3 right = glm::normalize(glm::vec3(-f.z, 0.0f, f.x));
    // Tested independently: opposite keys cancel, two keys walk a diagonal.
    if (walkStick != glm::vec2(0.0f)) return stickStep(s, forward, right);
    if (held(Action::Forward)) result += forward * s;
    if (held(Action::Back)) result -= forward * s;
    if (held(Action::Right)) result += right * s;
    if (held(Action::Left)) result -= right * s;
    return result;
}

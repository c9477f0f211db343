// The player body's frame: turn with the mouse once (beginFrame), then in each
// sub-step walk (predict) and take the step or slide along what it ran into
// (resolve).
#include "engine/physics/physics_math.h"
#include "engine/physics/player.h"
#include "engine/render/camera.h"
#include "input.h"
#include "screen.h"

#include <cmath>

namespace {
constexpr float kPitchLimit = 1.56f;  // just short of straight up, so the view never degenerates
constexpr float kFullTurn = 6.28318531f;

// The yaw kept within one turn, [0, 2 pi): a float that grew with every turn
// one way would, after a few hundred, be too coarse to take a one-pixel turn.
// A yaw already inside is left exactly as it is.
float withinOneTurn(float yaw)
{
    if (yaw >= 0.0f && yaw < kFullTurn) return yaw;
    float wrapped = std::fmod(yaw, kFullTurn);
    if (wrapped < 0.0f) wrapped += kFullTurn;
    return wrapped < kFullTurn ? wrapped : 0.0f;
}
}  // namespace

PhysicsObjectPlayer::PhysicsObjectPlayer(Player* player)
    : PhysicsObject(player->collider, kPlayerBody, player->position), player(player)
{
}

// The main loop puts the pointer back at the window centre every frame, so the
// offset from the centre is the mouse's movement since then. Reading it puts
// the stored position back at the centre: the window system does not report
// the program's own pointer moves, and a stale position would keep turning the
// view after the mouse has stopped.
void PhysicsObjectPlayer::look()
{
    const int cx = cursorRestX(windowWidth);
    const int cy = cursorRestY(windowHeight);
    player->yaw = withinOneTurn(player->yaw + float(cx - cursorX) * player->mouseSensitivity);
    // Turned around by negation, which is exact: the usual look keeps its numbers.
    const float pitchTurn = float(cy - cursorY) * player->mouseSensitivity;
    player->pitch += player->invertMouse ? -pitchTurn : pitchTurn;
    cursorX = cx;
    cursorY = cy;
    player->pitch = std::clamp(player->pitch, -kPitchLimit, kPitchLimit);
    const float yaw = player->yaw, pitch = player->pitch;
    player->front = glm::vec3(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
}

// Turning in every sub-step would turn a long frame's mouse movement several
// times over. The gun sways with the frame's walk, however it is cut up.
void PhysicsObjectPlayer::beginFrame(float dt)
{
    look();
    player->walkDelta = walkStep(player->speed * dt, player->front);
}

void PhysicsObjectPlayer::predict(float dt)
{
    const glm::vec3 d = walkStep(player->speed * dt, player->front);
    velocity = d;
    translateCollider(d);
    collider->direction = d;
}

void PhysicsObjectPlayer::shift(const glm::vec3& delta)
{
    position += delta;
    player->moveBy(0.0f, delta);
    translateCollider(delta);
}

void PhysicsObjectPlayer::resolve(float dt)
{
    if (collisions.empty()) {
        position += velocity;
        player->moveBy(dt, velocity);
        return;
    }
    translateCollider(-velocity);
    const glm::vec3 d = slideStep(dt);
    position += d;
    player->moveBy(dt, d);
    translateCollider(d);
    collisions.clear();
}

// The step along the last box or wall touched, in contact order. The slide's
// length scales with the angle between the walk and the surface's normal
// (acos of |n.u|), and each surface scales what the one before it left.
glm::vec3 PhysicsObjectPlayer::slideStep(float dt) const
{
    const glm::vec3 v = velocity;
    const float horizontalLength = std::sqrt(v.x * v.x + v.z * v.z);
    // Without a walking direction there is nothing to slide along: stay put.
    if (!(horizontalLength > 0.0f)) return glm::vec3(0.0f);
    float s = player->speed;  // sprinting does not speed up a slide
    glm::vec3 u = glm::vec3(v.x, 0.0f, v.z) / horizontalLength;
    int wallCount = 0;
    glm::vec3 d(0.0f);
    for (const CollisionInfo& contact : collisions) {
        if (contact.otherKind == kArenaWallBody) ++wallCount;
        if (contact.otherKind != kArenaBoxBody && contact.otherKind != kArenaWallBody) {
            d = glm::vec3(0.0f);  // an enemy in the way blocks the step
            continue;
        }
        const float c = std::fabs(glm::dot(contact.normal, u));
        const float tangentLength = glm::length(contact.tangent);
        if (tangentLength == 0.0f) {
            d = v;  // a box gives no tangent when the step leads away from it
            continue;
        }
        const glm::vec3 t = contact.tangent / tangentLength;
        const float a1 = std::fabs(clampedAcos(glm::dot(t, u)));
        const float a2 = std::fabs(clampedAcos(glm::dot(-t, u)));
        if (a1 == a2 || c <= 0.0f) {
            s = 0.0f;  // straight into the surface: no slide, now or for later contacts
            d = glm::vec3(0.0f);
            continue;
        }
        if (a2 > a1) u = t;
        if (a1 > a2) u = -t;
        s *= clampedAcos(c);
        d = u * s * dt;
    }
    if (wallCount > 1) return glm::vec3(0.0f);  // wedged in a corner
    return d;
}

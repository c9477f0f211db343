#include "engine/physics/enemy.h"

#include "engine/physics/physics_math.h"
#include "engine/physics/player.h"
#include "engine/play_events.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace {

constexpr float kEnemyRadius = 1.5f;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

// v / |v|, or zero for a zero vector (an enemy right below the player has no heading).
glm::vec3 normalizedOrZero(const glm::vec3& v)
{
    const float len = glm::length(v);
    return len > 0.0f ? v / len : glm::vec3(0.0f);
}

}  // namespace

Enemy::Enemy(const glm::vec3& spawn, const glm::mat4& scale)
    : Placement{spawn, glm::mat4(1.0f), scale}, collider(std::make_unique<BoundingSphere>(spawn, kEnemyRadius))
{
    startOver(spawn);
}

void Enemy::startOver(const glm::vec3& spawn)
{
    static_cast<EnemyState&>(*this) = EnemyState{};
    position = spawn;
    rotation = glm::mat4(1.0f);
    collider->center = spawn;
    collider->direction = glm::vec3(0.0f);
}

PhysicsObjectEnemy::PhysicsObjectEnemy(Enemy* enemy, Player* player)
    : PhysicsObject(enemy->collider.get(), kEnemyBody, enemy->collider->getPosition()), enemy(enemy), player(player)
{
    // Replaced by the first predict; set for completeness.
    velocity = normalizedOrZero(player->position - position) * enemy->speed;
}

// Divides by the 3-D distance (eye height included) and then drops the height,
// so the horizontal speed falls a little short of `speed` close to the player.
void PhysicsObjectEnemy::predict(float dt)
{
    const glm::vec3 d = player->position - position;
    const float len = glm::length(d);
    const float s = enemy->speed;
    velocity = len > 0.0f ? glm::vec3(d.x / len * s, 0.0f, d.z / len * s) : glm::vec3(0.0f);
    translateCollider(velocity * dt);
    collider->direction = normalizedOrZero(velocity);
}

void PhysicsObjectEnemy::resolve(float dt)
{
    if (collisions.empty()) {
        position += velocity * dt;
        enemy->position += velocity * dt;  // the sphere is already there
        turnToVelocity();
        return;
    }
    translateCollider(-velocity * dt);
    bool touchedPlayer = false, touchedBox = false;
    float nearest = kLargestFloat;  // the nearest touching enemy's distance to the player
    glm::vec3 boxTangent(0.0f);
    for (const CollisionInfo& contact : collisions) {
        switch (contact.otherKind) {
        case kPlayerBody: touchedPlayer = true; break;
        case kEnemyBody: nearest = std::min(glm::length(player->position - contact.otherPosition), nearest); break;
        case kArenaBoxBody: touchedBox = true; boxTangent = contact.tangent; break;
        default: break;  // enemies fly through the walls
        }
    }
    collisions.clear();
    if (touchedPlayer) {
        hitPlayer();  // the pool removes the body later this frame: no move, no turn
        return;
    }
    float s = enemy->speed;
    // A touching enemy nearer to the player goes first; this one waits.
    if (glm::length(player->position - position) > nearest) s = 0.0f;
    glm::vec3 dir = normalizedOrZero(velocity);
    const float tangentLength = glm::length(boxTangent);
    if (touchedBox && tangentLength != 0.0f) {
        const glm::vec3 t = boxTangent / tangentLength;
        const float a1 = std::fabs(clampedAcos(glm::dot(t, dir)));
        const float a2 = std::fabs(clampedAcos(glm::dot(-t, dir)));
        if (a1 == a2) {
            s = 0.0f;  // straight into the side: stop
        } else {
            // The way along the side nearer to the heading. This move and the
            // one below make a slide two steps long.
            dir = a2 > a1 ? t : -t;
            moveBy(dir * s * dt);
        }
    }
    moveBy(dir * s * dt);
    turnToVelocity();
}

void PhysicsObjectEnemy::hitPlayer()
{
    enemy->destroyed = true;
    notePlayEventAt(PlayEvent::PlayerHit, enemy->position);
    player->lives -= 1;
}

void PhysicsObjectEnemy::shift(const glm::vec3& delta) { moveBy(delta); }

// The body, the plate and the sphere move together.
void PhysicsObjectEnemy::moveBy(const glm::vec3& delta)
{
    position += delta;
    enemy->position += delta;
    translateCollider(delta);
}

// Faces the plate along its velocity (local +z onto the heading), also while
// it waits or slides. A plate without a velocity keeps its last heading.
void PhysicsObjectEnemy::turnToVelocity()
{
    if (!(glm::length(velocity) > 0.0f)) return;
    glm::mat4 m = glm::inverse(glm::lookAt(position, position + glm::normalize(-velocity), kUp));
    m[3] = glm::vec4(0.0f, 0.0f, 0.0f, m[3].w);
    enemy->rotation = m;
}

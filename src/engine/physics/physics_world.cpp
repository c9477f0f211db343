#include "engine/physics/physics_world.h"

#include "engine/physics/clearance.h"
#include "engine/physics/frame_split.h"
#include "engine/physics/physics_math.h"
#include "engine/physics/player.h"

#include <algorithm>

PhysicsWorld::PhysicsWorld(Player* player) : player(player) {}

PhysicsObjectEnemy& PhysicsWorld::addEnemyBody(Enemy& enemy)
{
    PhysicsObjectEnemy& body = *enemyBodies.emplace_back(std::make_unique<PhysicsObjectEnemy>(&enemy, player));
    enemy.bodyId = body.id;
    add(&body);
    return body;
}

void PhysicsWorld::removeBody(int id)
{
    const auto hasId = [id](const auto& body) { return body->id == id; };
    objects.erase(std::remove_if(objects.begin(), objects.end(), hasId), objects.end());
    enemyBodies.erase(std::remove_if(enemyBodies.begin(), enemyBodies.end(), hasId), enemyBodies.end());
}

// The mouse turns once and the shot is traced once, from where the frame's
// sub-steps have left the player. The timers elsewhere in the frame keep the
// whole dt; only the moves are cut up.
void PhysicsWorld::step(float dt)
{
    const FrameSplit frame = splitFrame(dt);
    beginFrame(frame.seconds);
    for (int i = 0; i < frame.count; ++i) subStep(frame.length);
    evaluateShot();
}

void PhysicsWorld::beginFrame(float dt)
{
    for (PhysicsObject* body : objects) body->beginFrame(dt);
}

// Contacts are found at the predicted places of all bodies and resolved only
// after every pair is tested, so both members of a pair see their contact in
// the same sub-step.
void PhysicsWorld::subStep(float dt)
{
    gatherBodiesInPlay();
    predictAll(dt);
    collidePairs();
    resolveAll(dt);
}

// A plate that has crashed into the player waits for the enemy pool to take
// it out later in the frame; in the sub-steps left it would hit again and
// take another life.
void PhysicsWorld::gatherBodiesInPlay()
{
    inPlay_.clear();
    for (PhysicsObject* body : objects) {
        const bool wrecked = body->kind == kEnemyBody && static_cast<PhysicsObjectEnemy*>(body)->enemy->destroyed;
        if (!wrecked) inPlay_.push_back(body);
    }
}

void PhysicsWorld::predictAll(float dt)
{
    for (PhysicsObject* body : inPlay_) body->predict(dt);
}

// Every pair once, i < j: a body first hears of the bodies before it in the
// list, then of those after it. Both get the same record, each with the
// other's position and kind.
void PhysicsWorld::collidePairs()
{
    const size_t n = inPlay_.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            PhysicsObject& a = *inPlay_[i];
            PhysicsObject& b = *inPlay_[j];
            CollisionInfo info = a.collider->intersect(*b.collider);
            if (!info.hit) continue;
            info.otherPosition = a.position;
            info.otherKind = a.kind;
            b.addCollision(info);
            info.otherPosition = b.position;
            info.otherKind = b.kind;
            a.addCollision(info);
        }
    }
}

// Each body is kept clear before the next one resolves, so a plate deciding
// whether to wait sees where the player really is.
void PhysicsWorld::resolveAll(float dt)
{
    for (PhysicsObject* body : inPlay_) {
        const glm::vec3 from = body->position;
        body->resolve(dt);
        keepClear(*body, from);
    }
}

// Only spheres move. The walls stop the player alone: plates fly through them.
void PhysicsWorld::keepClear(PhysicsObject& body, const glm::vec3& from)
{
    if (body.collider->type != kSphereCollider) return;
    const float radius = static_cast<const BoundingSphere&>(*body.collider).radius;
    glm::vec3 to = body.position;
    for (const AxisAlignedBoundingBox& box : arenaBoxes) to = clearOfBox(box, from, to, radius);
    if (body.kind == kPlayerBody)
        for (const PlaneCollider& wall : arenaWalls) to = clearOfWall(wall, from, to, radius);
    if (to != body.position) body.shift(to - body.position);
}

// The nearest hit along the view wins, so a box in front shields an enemy
// behind it; walls never stop a shot. Ties keep the earlier body.
void PhysicsWorld::evaluateShot()
{
    if (!player->shotFired) return;
    player->shotFired = false;
    float best = kLargestFloat;
    PhysicsObject* target = nullptr;
    for (PhysicsObject* body : objects) {
        if (body->kind == kPlayerBody) continue;
        const CollisionInfo info = body->collider->raycast(player->position, player->front);
        if (info.hit && info.value < best) {
            best = info.value;
            target = body;
        }
    }
    if (!target || target->kind != kEnemyBody) return;
    static_cast<PhysicsObjectEnemy*>(target)->enemy->destroyed = true;
    player->score += kScorePerEnemy;
    ++player->platesShot;
}

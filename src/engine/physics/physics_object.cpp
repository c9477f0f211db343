/*
 * Default body motion: predict moves only the shape, then resolve takes that back on contact or
 * lets the position catch up, so both need the same dt.
 */
#include "engine/physics/physics_object.h"

#include <utility>

int nextBodyId = 0;

PhysicsObject::PhysicsObject(Collider* collider, BodyKind kind, const glm::vec3& position)
    : position(position), collider(collider), kind(kind), id(nextBodyId++)
{
}

void PhysicsObject::predict(float dt) { translateCollider(velocity * dt); }

// A static body that was touched stays where it was.
void PhysicsObject::resolve(float dt)
{
    if (!collisions.empty()) {
        collisions.clear();
        translateCollider(-velocity * dt);
    } else {
        // The shape has been there since predict; translating it again would double its step.
        position += velocity * dt;
    }
}

void PhysicsObject::addCollision(CollisionInfo info) { collisions.push_back(std::move(info)); }

void PhysicsObject::beginFrame(float) {}

void PhysicsObject::shift(const glm::vec3& delta)
{
    position += delta;
    translateCollider(delta);
}

// Simulated bodies: a position, a velocity, one shape and the contacts found for
// it this sub-step. The collision world drives every body through predict, the
// pair tests (addCollision) and resolve, once per sub-step of the frame. The
// base class serves the arena boxes and walls, which never move.
#pragma once

#include "engine/physics/collider.h"

#include <glm/glm.hpp>

#include <vector>

// Integer tag in every body; a body reacts to a contact by the other's kind.
enum BodyKind : int { kPlayerBody = 0, kEnemyBody = 1, kArenaBoxBody = 2, kArenaWallBody = 3 };

// Every body takes its id from here and counts it up: player 0, arena 1-8, then
// enemy bodies in spawn order. Ids are never reused.
extern int nextBodyId;

class PhysicsObject {
public:
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    Collider* collider = nullptr;  // not owned
    // Contacts of this sub-step, in the world's pair order; empty between them.
    std::vector<CollisionInfo> collisions;
    BodyKind kind;
    int id;

    // Takes the next id from nextBodyId.
    PhysicsObject(Collider* collider, BodyKind kind, const glm::vec3& position);
    // A copy would share the id and the shape.
    PhysicsObject(const PhysicsObject&) = delete;
    PhysicsObject& operator=(const PhysicsObject&) = delete;

    // Decides where the body really goes this sub-step; empties `collisions`.
    virtual void resolve(float dt);
    // Moves the shape ahead to where the body wants to go this sub-step.
    virtual void predict(float dt);
    virtual void addCollision(CollisionInfo info);
    // Once a frame, before its sub-steps: what must not repeat with each of
    // them (the player's mouse turn). Nothing for the other bodies.
    virtual void beginFrame(float dt);
    // Moves the body and what travels with it, outside its own resolve: the
    // world pushing a sphere back out of an obstacle box.
    virtual void shift(const glm::vec3& delta);

    // No virtual destructor: every body is owned and destroyed as its own
    // concrete type, never through a PhysicsObject pointer.
    ~PhysicsObject() = default;

protected:
    void translateCollider(const glm::vec3& d) { collider->translate(d.x, d.y, d.z); }
};


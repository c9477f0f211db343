// The collision world: every simulated body in a fixed order, the arena's four
// obstacle boxes and four walls, the per-frame step (predict, pair tests,
// resolve, in sub-steps) and the shot test. Start-up builds it; the main loop
// steps it; the enemy pool adds and removes enemy bodies.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/enemy.h"
#include "engine/physics/physics_object.h"

#include <deque>
#include <memory>
#include <vector>

struct Player;

// What an enemy shot adds to the score.
constexpr int kScorePerEnemy = 10;

class PhysicsWorld {
public:
    // The order fixes the pair tests and so every body's contact order: the
    // player, the boxes, the walls, then enemy bodies in spawn order.
    std::vector<PhysicsObject*> objects;
    Player* player;
    // The id the first enemy body of a game takes: the one after the arena's.
    int firstEnemyBodyId = 0;

    explicit PhysicsWorld(Player* player);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Appends a body the caller keeps alive (the player body).
    void add(PhysicsObject* body) { objects.push_back(body); }
    void addArenaBoxes();
    void addArenaWalls();
    // Start-up's bodies in their order: the player body (kept alive by the
    // caller), then the arena's boxes and walls.
    void addPlayerAndArena(PhysicsObject* playerBody);

    // Creates the body of an enemy coming into play (at its sphere's centre),
    // records its id in the enemy and appends it. The world owns the body.
    PhysicsObjectEnemy& addEnemyBody(Enemy& enemy);
    // Takes out every body with this id, keeping the others' order; enemy
    // bodies are freed. Never called while step runs.
    void removeBody(int id);

    // One frame: the mouse turn; predict, pair tests and resolve in sub-steps
    // short enough for the fastest body (one at 60 Hz and faster); then last
    // frame's shot, traced once.
    void step(float dt);

    // Owned bodies and shapes. Deques keep their addresses as they grow.
    std::deque<AxisAlignedBoundingBox> arenaBoxes;
    std::deque<PlaneCollider> arenaWalls;
    std::deque<PhysicsObject> arenaBodies;
    std::vector<std::unique_ptr<PhysicsObjectEnemy>> enemyBodies;

private:
    void beginFrame(float dt);
    void subStep(float dt);
    void gatherBodiesInPlay();
    void predictAll(float dt);
    void collidePairs();
    void resolveAll(float dt);
    void keepClear(PhysicsObject& body, const glm::vec3& from);
    void evaluateShot();

    // The bodies of the current sub-step: `objects` without the plates
    // already wrecked this frame. Refilled in place, so it allocates only
    // while it grows.
    std::vector<PhysicsObject*> inPlay_;
};

// An enemy plate (where it stands, its sphere and flags) and the body that
// flies it at the player while it is in play. The enemy pool owns the plates
// and has the collision world create and remove their bodies; the picture
// draws the plate's model where it stands.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics_object.h"
#include "engine/placement.h"

#include <glm/glm.hpp>

#include <memory>

struct Player;

// What play changes of a plate's flags, as it waits out of play.
struct EnemyState {
    bool active = false;     // in play: it has a body in the world and is drawn
    bool destroyed = false;  // shot or crashed into the player; the pool consumes it
    int bodyId = 0;          // id of the enemy's current body
};

struct Enemy : Placement, EnemyState {
    float speed = 5.0f;  // units per second
    // The enemy's sphere; it outlives every body the enemy gets.
    std::unique_ptr<BoundingSphere> collider;

    // Stands at `spawn` unturned, drawn at `scale`.
    Enemy(const glm::vec3& spawn, const glm::mat4& scale = glm::mat4(1.0f));
    // Out of play, standing at `spawn` unturned with its sphere, as a game
    // starts with it (construction and play again). The body, if any, is the
    // world's to remove.
    void startOver(const glm::vec3& spawn);
};

class PhysicsObjectEnemy final : public PhysicsObject {
public:
    Enemy* enemy;    // not owned
    Player* player;  // not owned

    // Starts at the enemy's sphere centre, heading for the player.
    PhysicsObjectEnemy(Enemy* enemy, Player* player);

    // Waits behind nearer enemies, slides along boxes, hits the player, turns.
    void resolve(float dt) override;
    // Steers straight at the player in the horizontal plane.
    void predict(float dt) override;
    // The plate and its sphere go along.
    void shift(const glm::vec3& delta) override;

private:
    void hitPlayer();
    void moveBy(const glm::vec3& delta);
    void turnToVelocity();
};

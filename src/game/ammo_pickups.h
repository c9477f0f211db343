// Ammunition pickups: one of four corner pickups comes out five seconds after
// the last one was taken; it floats, turns and glows until the player walks
// into it for ten more shots (up to 160). The picture draws the gun's model,
// enlarged and glowing, where the pickup that is out stands.
#pragma once

#include "engine/placement.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>

struct Player;
struct Weapon;

struct AmmoPickup {
    int amount = 10;
    glm::vec3 position;   // the fixed collection point
    Placement placement;  // where it is drawn: it bobs and turns
    bool active = false;
    float bobPhase = 0.0f;  // seconds spent out
};

class AmmoPickups {
public:
    float respawnTimer = 0.0f;
    std::array<std::unique_ptr<AmmoPickup>, 4> pickups;

    // The four pickups, each at its corner.
    AmmoPickups();

    // The pickups' rules of a pass, in this order: collection and respawn,
    // then the bob and turn of the pickup that is out.
    void collectAndRespawn(float dt, const Player& player, Weapon& weapon);
    void animate(float dt);
    // None out, no time counted, each back at its corner unturned (play again).
    void startOver();
};

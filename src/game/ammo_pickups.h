// Ammunition pickups: one of four corner pickups comes out five seconds after
// the last one was taken; it floats, turns and glows until the player walks
// into it for ten more shots (up to 160).
#pragma once

#include "engine/render/model.h"
#include "engine/render/shader.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>

struct Player;
struct Weapon;

struct AmmoPickup {
    int amount = 10;
    glm::vec3 position;  // the fixed collection point
    Model model;         // drawn; its own position bobs
    bool active = false;
    float bobPhase = 0.0f;  // seconds spent out
};

class AmmoPickups {
public:
    float respawnTimer = 0.0f;
    std::array<std::unique_ptr<AmmoPickup>, 4> pickups;

    // Loads the four pickup models (the gun, enlarged); `loadModels` false
    // gives empty models (tests and rules without GL).
    explicit AmmoPickups(bool loadModels = true);

    // The pickups' rules of a pass, in this order: collection and respawn,
    // then the bob and turn of the pickup that is out.
    void collectAndRespawn(float dt, const Player& player, Weapon& weapon);
    void animate(float dt);
    // The glowing draw of the pickup that is out, as it stands, with the
    // scene program.
    void drawActive(const Shader& shader) const;
    // None out, no time counted, each back at its corner unturned (play again).
    void startOver();
};

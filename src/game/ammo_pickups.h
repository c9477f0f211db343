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
    Shader shader;
    float respawnTimer = 0.0f;
    std::array<std::unique_ptr<AmmoPickup>, 4> pickups;

    // Loads the four pickup models (the gun, enlarged); `loadModels` false
    // gives empty models (tests without GL).
    explicit AmmoPickups(Shader shader, bool loadModels = true);

    // Collection, respawn, then the bob, turn and glowing draw of the pickup out.
    void update(float dt, Player& player, Weapon& weapon);
    // The logic half of update: collection and respawn (no GL).
    void collectAndRespawn(float dt, const Player& player, Weapon& weapon);
    // Bob and turn of the pickup that is out (no GL).
    void animate(float dt);
    // The glowing draw of the pickup that is out, as it stands.
    void drawActive();
    // None out, no time counted, each back at its corner unturned (play again).
    void startOver();
};

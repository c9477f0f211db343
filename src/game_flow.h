// The game as the main loop sees it: the long-lived game objects, created in a
// fixed order before the first pass, and the game step run once per pass: the
// play step while the player has lives, then the end screen for good.
#pragma once

#include "engine/physics/physics_world.h"
#include "engine/physics/player.h"
#include "engine/render/camera.h"
#include "engine/render/lights.h"
#include "engine/render/model.h"
#include "engine/render/shader.h"
#include "game/ammo_pickups.h"
#include "game/enemy_pool.h"
#include "game/particle_system.h"
#include "game/weapon.h"
#include "settings.h"

#include <memory>
#include <string>
#include <vector>

// The text program as the end screen uses it (a copy made at start-up).
extern Shader endScreenTextShader;

// "Your Score: " and the score written as a float in the stream's default
// form (500 as 500, a million as 1e+06).
std::string endScreenScoreLine(int score);

class Game {
public:
    explicit Game(const Settings& settings);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Loop step 1: makes the scene program current for the pass.
    void beginPass();
    // Loop step 5: the play step while the player has lives, else the end screen.
    void step(float dt);

    Player& player() { return parts_->player; }

private:
    void buildShaderPrograms();
    void createWorld();
    void playStep(float dt);
    void renderShadowMap();
    void endScreen();

    const Settings settings_;
    Shader gameShader_;
    Shader particleShader_;
    Shader bloomShader_;
    Shader blur_;
    Shader textShader_;
    Shader depth_;
    Model arena_;
    // Built in start-up order below; destroyed in reverse at exit.
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<PlayerParts> parts_;
    std::unique_ptr<Weapon> weapon_;
    std::unique_ptr<PhysicsWorld> world_;
    std::unique_ptr<EnemyPool> enemyPool_;
    std::unique_ptr<ParticleSystem> explosionParticles_;
    std::unique_ptr<ParticleSystem> weaponParticles_;
    std::unique_ptr<AmmoPickups> pickups_;
    bool firstEndFrame_ = true;
};

// The game in play, apart from its picture: the objects a game changes (the
// player with the camera at his eye, the collision world, the plates, the
// weapon, the pickups, the particles and the power-up) and the rules of one
// pass over them, in the play step's order. No GL anywhere beneath it: the
// picture only reads it, and a demo is checked with it alone (--verify).
#pragma once

#include "engine/physics/physics_world.h"
#include "engine/physics/player.h"
#include "engine/render/camera.h"
#include "game/ammo_pickups.h"
#include "game/enemy_pool.h"
#include "game/particle_pool.h"
#include "game/weapon.h"
#include "settings.h"

#include <memory>

class GamePlay {
public:
    // Every object as a game starts with it, built in start-up's order.
    GamePlay();
    GamePlay(const GamePlay&) = delete;
    GamePlay& operator=(const GamePlay&) = delete;

    // The pass's rules, once its input is in the tables: the physics step,
    // the power-up check, spawning, the plates that burst turned into
    // explosions, the weapon, the pickups, and the particles' movement.
    void step(float dt);
    // Everything as a game starts with it, from the objects already made,
    // with the player's own options kept (play again). Plays no sound.
    void startOver();
    // The player's own feel for the look: turn rate, vertical direction, and
    // how wide the view is (the window's proportions come with its size).
    void applyControls(const ControlSettings& controls);

    Player& player() { return parts_->player; }
    const Player& player() const { return parts_->player; }
    Camera& camera() { return *camera_; }
    const Camera& camera() const { return *camera_; }
    PhysicsWorld& world() { return *world_; }
    const PhysicsWorld& world() const { return *world_; }
    EnemyPool& enemyPool() { return *enemyPool_; }
    const EnemyPool& enemyPool() const { return *enemyPool_; }
    Weapon& weapon() { return *weapon_; }
    const Weapon& weapon() const { return *weapon_; }
    AmmoPickups& pickups() { return *pickups_; }
    const AmmoPickups& pickups() const { return *pickups_; }
    // The fire of the plates that burst, and the weapon's bolts and sparks.
    ParticlePool& explosions() { return explosions_; }
    const ParticlePool& explosions() const { return explosions_; }
    ParticlePool& shots() { return shots_; }
    const ParticlePool& shots() const { return shots_; }

private:
    // In start-up's order: the player before the weapon and the world that
    // refer to him; destroyed in reverse.
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<PlayerParts> parts_;
    std::unique_ptr<Weapon> weapon_;
    std::unique_ptr<PhysicsWorld> world_;
    std::unique_ptr<EnemyPool> enemyPool_;
    ParticlePool explosions_;
    ParticlePool shots_;
    std::unique_ptr<AmmoPickups> pickups_;
};

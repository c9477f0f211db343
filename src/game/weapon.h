// The laser pistol the player holds: it follows the eye, faces along the view,
// bobs while the player walks, and fires while the left button is held,
// limited by its cooldown and ammunition. A shot only raises the player's
// shotFired flag; the collision world traces it on its next step. The rules
// keep where the gun is; the picture draws the gun's model there.
#pragma once

#include "engine/placement.h"

#include <glm/glm.hpp>

class ParticlePool;
struct Player;

// The design's seconds between trigger pulls; the power-up shortens it and
// its end puts it back.
constexpr float kShotCooldown = 0.5f;

// What a game changes of the weapon, as a game starts with it.
struct WeaponState {
    int ammo = 10;          // shots left; never negative
    float cooldown = kShotCooldown;  // seconds between trigger pulls; shorter while powered up
    float sinceShot = 0.0f; // since the last pull that fired or clicked
    glm::vec3 muzzleBase{0.0f};
    glm::vec3 aim{0.0f};
    bool unlimitedAmmo = false;
    int shotsFired = 0;     // trigger pulls that fired a bolt (best scores' accuracy)
    float swayTime = 0.0f;  // seconds walked, for the bob
};

// A game's accuracy as its record shows it: plates shot per bolt fired, in
// percent, 0 with no bolt fired; at most 100 (a bolt through two plates).
float accuracyPercent(int platesShot, int shotsFired);

struct Weapon : Placement, WeaponState {
    // Held as a game starts with it.
    Weapon();

    // The weapon's rule of a pass: placement and the trigger, which emits
    // its bolt and sparks into `particles`. The gun is drawn as a model.
    void aimAndFire(Player& player, ParticlePool& particles, float dt);
    // Follows the player, faces along the view and bobs while walking.
    void place(float dt, float moveLength, const Player& player);
    // As a game starts with it: its state, and the gun at the start height,
    // unturned and still (construction and play again).
    void startOver();

private:
    void pullTrigger(Player& player, ParticlePool& particles);
};


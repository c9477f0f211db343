#include "game/ammo_pickups.h"

#include "engine/physics/player.h"
#include "engine/play_events.h"
#include "game/play_random.h"
#include "game/weapon.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

const glm::vec3 kCorners[4] = {
    {28.5f, 1.0f, 28.5f},
    {28.5f, 1.0f, -28.5f},
    {-28.5f, 1.0f, 28.5f},
    {-28.5f, 1.0f, -28.5f},
};
const float kPickupScale = 2.5f;
// The eye is at height 2 and the pickup at 1, so this is a horizontal reach of sqrt(8).
const float kReach = 3.0f;
const int kMaxAmmo = 160;
const float kRespawnDelay = 5.0f;
const float kBobDamping = 4.0f;
const float kSpinDegreesPerSecond = 50.0f;

}  // namespace

AmmoPickups::AmmoPickups()
{
    const glm::mat4 scale = glm::scale(glm::mat4(1.0f), glm::vec3(kPickupScale));
    for (int i = 0; i < 4; ++i) {
        auto pickup = std::make_unique<AmmoPickup>();
        pickup->position = kCorners[i];
        pickup->placement.scale = scale;
        pickups[i] = std::move(pickup);
    }
    startOver();
}

void AmmoPickups::startOver()
{
    respawnTimer = 0.0f;
    for (int i = 0; i < 4; ++i) {
        AmmoPickup& pickup = *pickups[i];
        pickup.active = false;
        pickup.bobPhase = 0.0f;
        pickup.placement.position = kCorners[i];
        pickup.placement.rotation = glm::mat4(1.0f);
    }
}

void AmmoPickups::collectAndRespawn(float dt, const Player& player, Weapon& weapon)
{
    for (auto& pickup : pickups) {
        if (!pickup->active || glm::distance(player.position, pickup->position) >= kReach) continue;
        notePlayEvent(PlayEvent::AmmoPickedUp);
        weapon.ammo = std::min(weapon.ammo + pickup->amount, kMaxAmmo);
        std::cout << weapon.ammo << std::endl;
        respawnTimer = 0.0f;
        pickup->active = false;
    }
    respawnTimer += dt;
    const bool anyOut = std::any_of(pickups.begin(), pickups.end(), [](const auto& p) { return p->active; });
    if (respawnTimer > kRespawnDelay && !anyOut) {
        respawnTimer = 0.0f;
        pickups[playRandom.below(4)]->active = true;
    }
}

void AmmoPickups::animate(float dt)
{
    for (auto& pickup : pickups) {
        if (!pickup->active) continue;
        pickup->bobPhase += dt;
        pickup->placement.position.y += std::sin(pickup->bobPhase) * dt / kBobDamping;
        spinY(pickup->placement, kSpinDegreesPerSecond, dt);
    }
}

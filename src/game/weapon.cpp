#include "game/weapon.h"

#include "controls/actions.h"
#include "engine/orientation.h"
#include "engine/play_events.h"
#include "engine/physics/player.h"
#include "game/particle_pool.h"

#include <algorithm>
#include <cmath>

namespace {

const glm::vec3 kStartPosition(0.0f, 1.805f, 0.0f);
const int kAmmoPerShot = 1;
// The gun hangs a little right of the eye and bobs in a narrow band below it.
const float kSideOffset = 0.15f;
const float kLowest = 1.8f;
const float kHighest = 1.84f;
const float kWalkBobFrequency = 6.0f;
const float kSprintBobFrequency = 9.0f;
const float kBobDamping = 7.0f;

// A shot: one fast bolt along the view and a small burst of sparks at the muzzle.
const float kMuzzleDistance = 0.8f;
const glm::vec3 kBoltColor(0.0f, 0.6f, 0.8f);
const float kBoltSpeed = 300.0f;
const float kBoltSize = 0.3f;
const float kBoltLife = 3.5f;
const glm::vec3 kSparkColor(0.8f, 0.2f, 0.01f);
const float kSparkDrift = 0.0001f;
const float kSparkSize = 0.1f;
const float kSparkSpread = 0.5f;
const float kSparkLife = 0.2f;
const unsigned kSparkCount = 10;

}  // namespace

float accuracyPercent(int platesShot, int shotsFired)
{
    return shotsFired > 0 ? std::min(100.0f, 100.0f * float(platesShot) / float(shotsFired)) : 0.0f;
}

Weapon::Weapon() { startOver(); }

void Weapon::startOver()
{
    static_cast<WeaponState&>(*this) = WeaponState{};
    position = kStartPosition;
    rotation = glm::mat4(1.0f);
}

void Weapon::aimAndFire(Player& player, ParticlePool& particles, float dt)
{
    muzzleBase = position;  // where the gun was placed last frame
    aim = player.front;
    place(dt, glm::length(player.walkDelta), player);
    sinceShot += dt;
    if (held(Action::Fire) && sinceShot > cooldown) pullTrigger(player, particles);
}

void Weapon::pullTrigger(Player& player, ParticlePool& particles)
{
    if (ammo < 1) {
        notePlayEvent(PlayEvent::EmptyClick);
    } else {
        notePlayEvent(PlayEvent::Shot);
        player.shotFired = true;
        ++shotsFired;
        const glm::vec3 muzzle = muzzleBase + kMuzzleDistance * aim;
        particles.emit(kBoltColor, muzzle, kBoltSpeed * aim, kBoltSize, 0.0f, kBoltLife, 1);
        particles.emit(kSparkColor, muzzle, kSparkDrift * aim, kSparkSize, kSparkSpread, kSparkLife, kSparkCount);
    }
    sinceShot = 0.0f;
    if (!unlimitedAmmo) ammo = std::max(ammo - kAmmoPerShot, 0);
}

void Weapon::place(float dt, float moveLength, const Player& player)
{
    float frequency = 0.0f;
    if (moveLength != 0.0f) {
        swayTime += dt;
        frequency = held(Action::Sprint) ? kSprintBobFrequency : kWalkBobFrequency;
    }
    const glm::vec3 front = player.front;
    rotation = facingRotation(position, front);
    const glm::vec3 right = glm::normalize(glm::vec3(-front.z, 0.0f, front.x)) * kSideOffset;
    const float bob = std::sin(frequency * swayTime) * dt / kBobDamping;
    position.x = player.position.x + right.x + bob;
    position.z = player.position.z + right.z + bob;
    position.y = std::clamp(position.y + bob, kLowest, kHighest);
}

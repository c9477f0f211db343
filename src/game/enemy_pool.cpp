#include "game/enemy_pool.h"

#include "engine/physics/physics_world.h"
#include "engine/play_events.h"
#include "game/particle_pool.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <iostream>

const glm::vec3 spawnPoints[4] = {
    {0.0f, 0.0f, 28.5f},
    {28.5f, 0.0f, 0.0f},
    {0.0f, 0.0f, -28.5f},
    {-28.5f, 0.0f, 0.0f},
};

namespace {

const int kCapacity = 30;
const float kPlateScale = 2.0f;
const float kRampPeriod = 10.0f;
const float kRampFactor = 0.95f;
const float kShortestInterval = 0.5f;

// An explosion: fifty fire particles rising from where the plate was.
const glm::vec3 kFireColor(0.8f, 0.2f, 0.01f);
const glm::vec3 kFireLift(0.0f, 5.0f, 0.0f);
const float kFireSize = 0.5f;
const float kFireSpread = 3.0f;
const float kFireLife = 1.5f;
const unsigned kFireCount = 50;

// What a timer that has just passed its period keeps for the next one: the
// time past the firing, so the plates come at the same pace at any frame rate
// (a timer set back to 0 loses it, and slow frames lose the most). At most one
// period is kept: a frame longer than that (a stall) fires once, not a burst.
float carriedOver(float timer, float period) { return std::min(timer - period, period); }

}  // namespace

EnemyPool::EnemyPool(PhysicsWorld& world, Player* player) : world(&world), player(player)
{
    capacity = kCapacity;
    slots.reserve(kCapacity);
    const glm::mat4 scale = glm::scale(glm::mat4(1.0f), glm::vec3(kPlateScale));
    for (int k = 0; k < kCapacity; ++k) {
        slots.push_back(std::make_unique<Enemy>(spawnPoints[k % 4], scale));
        ++createdCount;
    }
    wrecks.reserve(kCapacity);  // no allocation in play
    freeEverySlot();
}

void EnemyPool::freeEverySlot()
{
    freeSlots.clear();
    for (int k = 0; k < capacity; ++k) freeSlots.push_back(k);
}

void EnemyPool::startOver()
{
    for (int k = 0; k < capacity; ++k) {
        Enemy& e = *slots[k];
        if (e.active) world->removeBody(e.bodyId);
        e.startOver(spawnPoints[k % 4]);
    }
    freeEverySlot();
    wrecks.clear();
    spawnedThisPass = -1;
    static_cast<SpawnPace&>(*this) = SpawnPace{};
    nextBodyId = world->firstEnemyBodyId;
}

void EnemyPool::spawn(float dt)
{
    wrecks.clear();
    spawnedThisPass = -1;
    spawnTimer += dt;
    rampTimer += dt;
    if (rampTimer > kRampPeriod) rampUp();
    if (spawnTimer > spawnInterval) {
        if (!freeSlots.empty()) bringIntoPlay();
        spawnTimer = carriedOver(spawnTimer, spawnInterval);  // also when all thirty are in play
    }
}

void EnemyPool::rampUp()
{
    std::cout << spawnInterval << std::endl;
    spawnInterval = std::max(spawnInterval * kRampFactor, kShortestInterval);
    rampTimer = carriedOver(rampTimer, kRampPeriod);
    std::cout << spawnInterval << std::endl;
}

void EnemyPool::bringIntoPlay()
{
    spawnedThisPass = freeSlots.front();
    Enemy& e = *slots[spawnedThisPass];
    e.collider->center = e.position;
    e.active = true;
    world->addEnemyBody(e);
    freeSlots.pop_front();
}

void EnemyPool::recycleDestroyed(ParticlePool& particles)
{
    for (int i = 0; i < capacity; ++i) {
        const Enemy& e = *slots[i];
        if (e.active && e.destroyed) recycle(i, particles);
    }
}

void EnemyPool::recycle(int slot, ParticlePool& particles)
{
    Enemy& e = *slots[slot];
    const glm::vec3 burstAt = e.position;
    wrecks.push_back({&e, e.position, e.rotation});
    e.active = false;
    e.destroyed = false;
    particles.emit(kFireColor, e.position, kFireLift, kFireSize, kFireSpread, kFireLife, kFireCount);
    // The sphere stays where it was; the next spawn moves it.
    e.position = spawnPoints[slot % 4];
    world->removeBody(e.bodyId);
    freeSlots.push_back(slot);
    notePlayEventAt(PlayEvent::PlateBurst, burstAt);
}

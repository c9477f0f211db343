#include "heaviest_state.h"

#include "game/hud.h"
#include "game_flow.h"
#include "input.h"
#include "screen.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The north lane, between the north-east obstacle box (up to z = 24.75) and
// the wall at z = 34, seen from its middle towards the north-east corner.
const glm::vec3 kEye(0.0f, 2.0f, 29.5f);
const int kGlowingPickup = 0; // the one at (28.5, 1, 28.5)
const glm::vec3 kLookAt(28.5f, 1.25f, 28.5f);

// Two files of plates along the lane's sides, three more in its middle close
// to the player, below the line of sight to the pickup, and three beyond the
// pickup. Plates fly at floor level; a few touch, as a real pack does.
std::array<glm::vec3, 30> formation()
{
    std::array<glm::vec3, 30> places;
    std::size_t n = 0;
    for (int k = 0; k < 12; ++k) {
        const float x = 1.0f + 2.9f * static_cast<float>(k);
        places[n++] = glm::vec3(x, 0.0f, 26.3f);
        places[n++] = glm::vec3(x, 0.0f, 32.7f);
    }
    for (float x : {4.0f, 7.0f, 10.0f})
        places[n++] = glm::vec3(x, 0.0f, 29.5f);
    places[n++] = glm::vec3(31.5f, 0.0f, 27.8f);
    places[n++] = glm::vec3(31.5f, 0.0f, 31.2f);
    places[n++] = glm::vec3(33.5f, 0.0f, 29.5f);
    return places;
}

PhysicsObject* bodyWithId(PhysicsWorld& world, int id)
{
    for (PhysicsObject* body : world.objects)
        if (body->id == id) return body;
    return nullptr;
}

} // namespace

HeaviestState::HeaviestState(Game& game) : game_(game) {}

void HeaviestState::stage()
{
    respawn();
    place();
}

void HeaviestState::respawn()
{
    EnemyPool& pool = game_.enemyPool();
    while (!pool.freeSlots.empty()) {
        pool.spawnTimer = pool.spawnInterval + 1.0f;
        pool.spawn(0.0f);
    }
    pool.rampTimer = 0.0f; // the interval stays where it is: no ramp lines
}

void HeaviestState::place()
{
    placePlayer();
    placeEnemies();
    AmmoPickups& pickups = game_.pickups();
    for (int i = 0; i < 4; ++i)
        pickups.pickups[i]->active = i == kGlowingPickup;
    hudVisible = true;
    game_.enemyPool().slots[nextToExplode_]->destroyed = true;
    nextToExplode_ = (nextToExplode_ + 1) % game_.enemyPool().capacity;
}

void HeaviestState::placePlayer()
{
    game_.beginPass(); // the camera sends its matrices to the current program
    Player& player = game_.player();
    const glm::vec3 front = glm::normalize(kLookAt - kEye);
    player.yaw = std::atan2(front.x, front.z);
    player.pitch = std::asin(front.y);
    player.lives = 3;
    player.collider->center = kEye;
    game_.world().objects.front()->position = kEye; // the player body comes first
    player.moveBy(0.0f, kEye - player.position);
    // No mouse movement: the look of the physics step keeps yaw and pitch.
    centerCursor(window, static_cast<int>(screenWidth), static_cast<int>(screenHeight));
}

void HeaviestState::placeEnemies()
{
    EnemyPool& pool = game_.enemyPool();
    const std::array<glm::vec3, 30> places = formation();
    for (int i = 0; i < pool.capacity; ++i) {
        Enemy& enemy = *pool.slots[i];
        enemy.position = places[i];
        enemy.collider->center = places[i];
        if (PhysicsObject* body = bodyWithId(game_.world(), enemy.bodyId)) body->position = places[i];
    }
}

void HeaviestState::warmUp(int frames)
{
    for (int i = 0; i < frames; ++i) {
        stage();
        game_.enemyPool().recycleDestroyed(game_.explosionParticles());
        game_.explosionParticles().update(kBenchFrameTime);
    }
}

unsigned HeaviestState::liveParticles() const
{
    return game_.explosionParticles().liveCount;
}

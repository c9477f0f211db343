#include "heaviest_state.h"

#include "game/hud.h"
#include "game_flow.h"
#include "input.h"
#include "screen.h"
#include "window/window_input.h"

#include <glm/glm.hpp>

#include <array>
#include <cmath>

namespace {

// The north lane, between the obstacle boxes (up to z = 24.75) and the wall at
// z = 34, seen from near its middle towards the north-east corner, where the
// pickup floats right of the crosshair.
const glm::vec3 kEye(3.0f, 2.0f, 29.5f);
const glm::vec3 kLookAt(28.5f, 1.4f, 26.5f);
const int kGlowingPickup = 0;  // the one at (28.5, 1, 28.5)
const int kWarmUpFrames = 216;

// Two files of fifteen plates along the lane's sides, leaving its middle open
// to the pickup. Plates fly at floor level and crowd in, as a real pack does.
const int kPlatesPerFile = 15;
const float kFileStart = 6.0f;
const float kFileSpacing = 1.93f;
const float kLeftFile = 26.3f;
const float kRightFile = 32.7f;
// Thirty explosions a second, among the plates nearest to the player (the
// first slots): their fire stays clear of the pickup. A particle lives 1.5 s,
// so about 2250 are alive.
const int kFramesPerExplosion = 2;
const int kExplodingPlates = 16;

// Slot 2k is the k-th plate of the left file, slot 2k + 1 of the right one.
std::array<glm::vec3, 2 * kPlatesPerFile> formation()
{
    std::array<glm::vec3, 2 * kPlatesPerFile> places;
    for (int k = 0; k < kPlatesPerFile; ++k) {
        const float x = kFileStart + kFileSpacing * static_cast<float>(k);
        places[2 * k] = glm::vec3(x, 0.0f, kLeftFile);
        places[2 * k + 1] = glm::vec3(x, 0.0f, kRightFile);
    }
    return places;
}

PhysicsObject* bodyWithId(PhysicsWorld& world, int id)
{
    for (PhysicsObject* body : world.objects)
        if (body->id == id) return body;
    return nullptr;
}

}  // namespace

HeaviestState::HeaviestState(Game& game) : game_(game) {}

void HeaviestState::warmUp()
{
    for (int i = 0; i < kWarmUpFrames; ++i) {
        stage();
        game_.play().enemyPool().recycleDestroyed(game_.play().explosions());
        game_.play().explosions().update(kBenchFrameTime);
        game_.play().pickups().animate(kBenchFrameTime);
    }
}

void HeaviestState::stage()
{
    respawn();
    place();
}

void HeaviestState::respawn()
{
    EnemyPool& pool = game_.play().enemyPool();
    while (!pool.freeSlots.empty()) {
        pool.spawnTimer = pool.spawnInterval + 1.0f;
        pool.spawn(0.0f);
    }
    pool.rampTimer = 0.0f;  // the interval stays where it is: no ramp lines
}

void HeaviestState::place()
{
    placePlayer();
    placeEnemies();
    AmmoPickups& pickups = game_.play().pickups();
    for (int i = 0; i < 4; ++i) pickups.pickups[i]->active = i == kGlowingPickup;
    hudVisible = true;
    if (frame_++ % kFramesPerExplosion == 0) markNextExplosion();
}

void HeaviestState::placePlayer()
{
    game_.beginPass();  // the camera sends its matrices to the current program
    Player& player = game_.play().player();
    const glm::vec3 front = glm::normalize(kLookAt - kEye);
    player.yaw = std::atan2(front.x, front.z);
    player.pitch = std::asin(front.y);
    player.lives = 3;
    player.collider->center = kEye;
    game_.play().world().objects.front()->position = kEye;  // the player body comes first
    player.moveBy(0.0f, kEye - player.position);
    // No mouse movement: the look of the physics step keeps yaw and pitch.
    centerCursor(window, static_cast<int>(screenWidth), static_cast<int>(screenHeight));
}

void HeaviestState::placeEnemies()
{
    EnemyPool& pool = game_.play().enemyPool();
    const auto places = formation();
    for (int i = 0; i < pool.capacity; ++i) {
        Enemy& enemy = *pool.slots[i];
        enemy.position = places[i];
        enemy.collider->center = places[i];
        if (PhysicsObject* body = bodyWithId(game_.play().world(), enemy.bodyId)) body->position = places[i];
    }
}

void HeaviestState::markNextExplosion()
{
    game_.play().enemyPool().slots[nextToExplode_]->destroyed = true;
    nextToExplode_ = (nextToExplode_ + 1) % kExplodingPlates;
}

unsigned HeaviestState::liveParticles() const { return game_.play().explosions().liveCount; }

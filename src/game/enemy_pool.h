// The thirty enemy plates of the game: they wait at four spawn points, come
// into play one at a time on a quickening timer, and, once destroyed, burst
// into fire particles and go back to their spawn point to wait their turn.
#pragma once

#include "engine/physics/enemy.h"
#include "engine/render/shader.h"

#include <glm/glm.hpp>

#include <deque>
#include <memory>
#include <vector>

class ParticlePool;
class ParticleSystem;
class PhysicsWorld;
struct Camera;
struct Player;

extern const char* const kPlateModelPath;

// The four spawn points on the arena's axes; enemy i lives at point i mod 4.
extern const glm::vec3 spawnPoints[4];

// The pace of the plates' coming, as a game starts with it.
struct SpawnPace {
    float spawnTimer = 0.0f;
    float spawnInterval = 2.0f;
    float rampTimer = 0.0f;
};

class EnemyPool : public SpawnPace {
public:
    int capacity = 30;
    std::vector<std::unique_ptr<Enemy>> slots;  // slot i holds enemy i
    int createdCount = 0;
    std::deque<int> freeSlots;  // enemies not in play, in the order they will spawn
    PhysicsWorld* world;
    Player* player;

    // Builds every plate; `loadModels` false gives empty models (tests without GL).
    EnemyPool(PhysicsWorld& world, Player* player, bool loadModels = true);

    // Shortens the interval every ten seconds and brings at most one enemy into
    // play each time the interval has passed. Both timers keep the time past
    // their firing, so the pace is the same at any frame rate; a frame brings
    // at most one enemy.
    void spawn(float dt);
    // Draws the enemies in play and turns destroyed ones into explosions, then
    // moves and draws the explosion particles: the four steps below in order.
    void drawAndRecycle(Shader shader, const Camera& camera, ParticleSystem& particles, float dt);
    // Draws every enemy in play, destroyed ones included: a plate is drawn
    // once more in the frame it explodes.
    void drawInPlay(const Shader& shader) const;
    // Turns destroyed enemies into explosions in slot order and frees their
    // slots (no GL).
    void recycleDestroyed(ParticlePool& particles);
    // Every plate out of play and back at its spawn point, unturned, the
    // timers and the interval as at start-up, and the bodies' ids counted from
    // where start-up left them (play again). Plays no sound.
    void startOver();

private:
    void freeEverySlot();
    void recycle(int slot, ParticlePool& particles);
    void rampUp();
    void bringIntoPlay();
};

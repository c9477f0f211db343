// The thirty enemy plates of the game: they wait at four spawn points, come
// into play one at a time on a quickening timer, and, once destroyed, burst
// into fire particles and go back to their spawn point to wait their turn.
#pragma once

#include "engine/physics/enemy.h"

#include <glm/glm.hpp>

#include <deque>
#include <memory>
#include <vector>

class ParticlePool;
class PhysicsWorld;
struct Player;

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

    // Builds every plate, each at its spawn point.
    EnemyPool(PhysicsWorld& world, Player* player);

    // The pool's first rule of a pass. Shortens the interval every ten seconds
    // and brings at most one enemy into play each time the interval has
    // passed. Both timers keep the time past their firing, so the pace is the
    // same at any frame rate; a frame brings at most one enemy.
    void spawn(float dt);
    // Turns destroyed enemies into explosions in slot order and frees their
    // slots; each is kept as a wreck for this pass's picture.
    void recycleDestroyed(ParticlePool& particles);

    // Every plate out of play and back at its spawn point, unturned, the
    // timers and the interval as at start-up, and the bodies' ids counted from
    // where start-up left them (play again). Plays no sound.
    void startOver();

    // A plate that burst this pass, and where.
    struct Wreck {
        const Enemy* plate;
        glm::vec3 position;
        glm::mat4 rotation;
    };
    // This pass's wrecks, in slot order, and the slot that came into play (-1
    // for none): what the picture draws beyond the plates in play, since a
    // plate is drawn once more in the pass it bursts, and the shadow pass
    // comes before spawning in the play step.
    std::vector<Wreck> wrecks;
    int spawnedThisPass = -1;

private:
    void freeEverySlot();
    void recycle(int slot, ParticlePool& particles);
    void rampUp();
    void bringIntoPlay();
};

#include "reference_scene.h"

#include "app.h"
#include "game/hud.h"
#include "game_flow.h"

#include <glm/glm.hpp>

#include <cmath>

namespace {

const glm::vec3 kEye(3.0f, 2.0f, 29.5f);
const glm::vec3 kLookAt(28.5f, 1.4f, 26.5f);
const glm::vec3 kPlates[] = {{9.0f, 0.0f, 26.3f},  {9.0f, 0.0f, 32.7f},  {12.5f, 0.0f, 26.8f}, {13.0f, 0.0f, 31.9f},
                             {16.5f, 0.0f, 27.2f}, {17.0f, 0.0f, 32.3f}, {20.5f, 0.0f, 26.5f}, {21.0f, 0.0f, 32.0f}};
const int kPlateCount = 8;
const glm::vec3 kFire(0.8f, 0.2f, 0.01f);

PhysicsObject* bodyWithId(PhysicsWorld& world, int id)
{
    for (PhysicsObject* body : world.objects)
        if (body->id == id) return body;
    return nullptr;
}

}  // namespace

void placePlayer(Game& game, const glm::vec3& eye, const glm::vec3& lookAt)
{
    Player& player = game.play().player();
    const glm::vec3 front = glm::normalize(lookAt - eye);
    player.yaw = std::atan2(front.x, front.z);
    player.pitch = std::asin(front.y);
    player.collider->center = eye;
    game.play().world().objects.front()->position = eye;  // the player body comes first
    player.moveBy(0.0f, eye - player.position);
}

void placePlates(Game& game, const glm::vec3* places, int count)
{
    EnemyPool& pool = game.play().enemyPool();
    while (static_cast<int>(pool.freeSlots.size()) > pool.capacity - count) {
        pool.spawnTimer = pool.spawnInterval + 1.0f;
        pool.spawn(0.0f);
    }
    pool.spawnTimer = 0.0f;
    pool.rampTimer = 0.0f;
    for (int i = 0; i < count; ++i) {
        Enemy& plate = *pool.slots[i];
        plate.position = places[i];
        plate.collider->center = places[i];
        if (PhysicsObject* body = bodyWithId(game.play().world(), plate.bodyId)) body->position = places[i];
    }
}

void stageReferenceScene(Game& game)
{
    placePlayer(game, kEye, kLookAt);
    placePlates(game, kPlates, kPlateCount);
    AmmoPickups& pickups = game.play().pickups();
    for (int i = 0; i < 4; ++i) pickups.pickups[i]->active = i == 0;
    Player& player = game.play().player();
    player.lives = 3;
    player.score = 120;
    game.play().weapon().ammo = 7;
    hudVisible = true;
}

void drawReferenceScene(Game& game, int passes)
{
    stageReferenceScene(game);
    // Two bursts of fire laid out in spirals, and a bolt ahead: emitted once
    // without spread, and at dt 0 they neither move nor fade.
    ParticlePool& fire = game.play().explosions();
    for (const glm::vec3 centre : {glm::vec3(9.5f, 0.4f, 27.2f), glm::vec3(15.5f, 0.6f, 32.2f)}) {
        for (int k = 0; k < 20; ++k) {
            const float turn = 2.4f * static_cast<float>(k);
            const float reach = 0.08f * static_cast<float>(k);
            const glm::vec3 at = centre + glm::vec3(reach * std::cos(turn), 0.05f * k, reach * std::sin(turn));
            fire.emit(kFire, at, glm::vec3(0.0f), 0.5f, 0.0f, 1.5f, 1);
        }
    }
    const glm::vec3 bolt = kEye + 3.0f * glm::normalize(kLookAt - kEye);
    game.play().shots().emit(glm::vec3(0.0f, 0.6f, 0.8f), bolt, glm::vec3(0.0f), 0.3f, 0.0f, 3.5f, 1);
    for (int i = 0; i < passes; ++i) {
        stageReferenceScene(game);
        game.beginPass();
        game.step(0.0f);
    }
}

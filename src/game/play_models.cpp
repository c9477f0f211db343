#include "game/play_models.h"

#include "engine/render/shared_models.h"
#include "game/ammo_pickups.h"
#include "game/enemy_pool.h"
#include "game/weapon.h"

const char* const kPlateModelPath = "src/Assets/Objects/Plate/Plate.obj";
const char* const kWeaponModelPath = "src/Assets/Objects/Waffe/Waffe.obj";

namespace {

const glm::mat4 kUnturned(1.0f);

// In slot order, as the pass drew them before it recycled any: a wreck in its
// own slot's turn.
void drawPlates(const EnemyPool& pool, const Model& plate, const Shader& shader, int leftOut)
{
    auto wreck = pool.wrecks.begin();
    for (int i = 0; i < pool.capacity; ++i) {
        const Enemy& e = *pool.slots[i];
        if (wreck != pool.wrecks.end() && wreck->plate == &e) {
            plate.drawShadowedAt(shader, placementOf(wreck->position, wreck->rotation, e.scale));
            ++wreck;
        } else if (e.active && i != leftOut) {
            plate.drawShadowedAt(shader, e.matrix());
        }
    }
}

void setGlow(const Shader& shader, int on) { glUniform1i(glGetUniformLocation(shader.programId, "glow"), on); }

}  // namespace

PlayModels PlayModels::load()
{
    PlayModels models;
    models.gun = sharedModel(kWeaponModelPath, glm::vec3(0.0f), kUnturned, kUnturned);
    models.plate = sharedModel(kPlateModelPath, glm::vec3(0.0f), kUnturned, kUnturned);
    return models;
}

void drawPlatesInPlay(const EnemyPool& pool, const Model& plate, const Shader& shader)
{
    drawPlates(pool, plate, shader, -1);
}

void drawPlateShadowCasters(const EnemyPool& pool, const Model& plate, const Shader& shader)
{
    drawPlates(pool, plate, shader, pool.spawnedThisPass);
}

void drawGun(const Weapon& weapon, const Model& gun, const Shader& shader) { gun.drawAt(shader, weapon.matrix()); }

void drawPickupOut(const AmmoPickups& pickups, const Model& gun, const Shader& shader)
{
    for (const auto& pickup : pickups.pickups) {
        if (!pickup->active) continue;
        glUseProgram(shader.programId);
        setGlow(shader, 1);
        gun.drawAt(shader, pickup->placement.matrix());
        setGlow(shader, 0);
    }
}

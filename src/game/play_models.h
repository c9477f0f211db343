// The models of play, loaded once at start-up, and their draws where the
// rules put the plates, the gun and the pickups: the rules keep placements
// only, and the picture reads them.
#pragma once

#include "engine/render/model.h"
#include "engine/render/shader.h"

class AmmoPickups;
class EnemyPool;
struct Weapon;

extern const char* const kPlateModelPath;
extern const char* const kWeaponModelPath;

struct PlayModels {
    Model gun;    // the weapon's, and the pickups' enlarged
    Model plate;

    // Imports the gun, then the plate (a current GL context).
    static PlayModels load();
};

// Every plate in play, and each wreck where it burst, since a plate is drawn
// once more in the pass it bursts; in slot order.
void drawPlatesInPlay(const EnemyPool& pool, const Model& plate, const Shader& shader);
// The same for the shadow map, but for the plate that came into play this
// pass: the shadow pass comes before spawning in the play step.
void drawPlateShadowCasters(const EnemyPool& pool, const Model& plate, const Shader& shader);
void drawGun(const Weapon& weapon, const Model& gun, const Shader& shader);
// The pickup that is out, glowing.
void drawPickupOut(const AmmoPickups& pickups, const Model& gun, const Shader& shader);

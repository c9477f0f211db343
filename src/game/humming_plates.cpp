#include "game/humming_plates.h"

#include "game/enemy_pool.h"

HumVoices humsOf(const EnemyPool& pool, const Camera& listener)
{
    NearestHums hums(listener);
    for (const auto& plate : pool.slots)
        if (plate->active && !plate->destroyed) hums.consider(plate->position);
    return hums.voices();
}

// The plates that hum this pass: those of the pool in flight (in play and
// not yet burst or crashed), the nearest of them, from the player's eye.
// Read after the pass's rules, so a plate that bursts or reaches the player
// is silent from that pass on.
#pragma once

#include "engine/plate_hums.h"

class EnemyPool;

HumVoices humsOf(const EnemyPool& pool, const Camera& listener);

// Which of W, A, S and D walk a floor direction for the view the player has.
#pragma once

#include "player_intent.h"

#include <glm/glm.hpp>

// Sets the intent's four walking keys to the one of the eight directions they
// give that is nearest to the floor direction `d` = (x, z), for the view of
// `intent.yaw`.
void chooseWalkKeys(PlayerIntent& intent, const glm::vec2& d);

// The floor step the intent's keys walk for a view of `intent.yaw`, per unit
// of walking distance: a diagonal is sqrt(2) long, as the game walks it.
glm::vec2 walkedStep(const PlayerIntent& intent);

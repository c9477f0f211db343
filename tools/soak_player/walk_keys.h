// Which of W, A, S and D walk a floor direction for the view the player has.
#pragma once

#include "player_intent.h"

#include <glm/glm.hpp>

// Sets the intent's four walking keys to the one of the eight directions they
// give that is nearest to the floor direction `d` = (x, z), for the view of
// `intent.yaw`.
void chooseWalkKeys(PlayerIntent& intent, const glm::vec2& d);

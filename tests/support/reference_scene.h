// One fixed moment of play for comparing pictures between versions of the
// renderer: the north lane seen from near its middle, eight plates in view,
// two bursts of fire, a bolt, the glowing pickup and the HUD. Staged from
// the game's own objects only, and drawn with passes of no time, so nothing
// random or timed moves: the same code draws the same picture in any build
// whose passes draw the design's frame.
#pragma once

#include <glm/glm.hpp>

class Game;

// The player's eye at `eye`, looking at `lookAt`.
void placePlayer(Game& game, const glm::vec3& eye, const glm::vec3& lookAt);
// The first `count` plates of the pool in play at `places` (on the floor:
// a plate's model stands on its position), the spawning held.
void placePlates(Game& game, const glm::vec3* places, int count);

// Puts the game into the moment; call before each pass.
void stageReferenceScene(Game& game);

// Stages the moment and runs `passes` passes of the main loop at dt 0 into
// the window's back buffer.
void drawReferenceScene(Game& game, int passes);

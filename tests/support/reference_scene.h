// One fixed moment of play for comparing pictures between versions of the
// renderer: the north lane seen from near its middle, eight plates in view,
// two bursts of fire, a bolt, the glowing pickup and the HUD. Staged from
// the game's own objects only, and drawn with passes of no time, so nothing
// random or timed moves: the same code draws the same picture in any build
// whose passes draw the design's frame.
#pragma once

class Game;

// Puts the game into the moment; call before each pass.
void stageReferenceScene(Game& game);

// Stages the moment and runs `passes` passes of the main loop at dt 0 into
// the window's back buffer.
void drawReferenceScene(Game& game, int passes);

// One play step of the real game, taken apart into its passes and timed. It
// calls the game's own pass functions in the order of a pass (runPlayPass).
#pragma once

class FrameTimes;
class Game;

// The main loop's pass around the play step (the scene program made current,
// the window cleared) and the play step's passes, each timed. The frame
// timer's report is left out: it prints once a second and costs nothing.
void runPlayStep(Game& game, FrameTimes& times, float dt);


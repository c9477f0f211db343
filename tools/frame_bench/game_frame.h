// One play step of the real game, taken apart into its passes and timed. It
// calls the game's own pass functions in the order of Game::playStep.
#pragma once

class FrameTimes;
class Game;
class HeaviestState;

// The main loop's pass around the play step (the scene program made current,
// the window cleared) and the play step's passes, each timed. The frame
// timer's report is left out: it prints once a second and costs nothing.
void runPlayStep(Game& game, FrameTimes& times, float dt);

// Stages the heaviest state, then runs the play step as above.
void runGameFrame(Game& game, HeaviestState& state, FrameTimes& times, float dt);

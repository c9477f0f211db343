// One play step of the real game, taken apart into its passes and timed. It
// calls the game's own pass functions in the order of Game::playStep.
#pragma once

class FrameTimes;
class Game;
class HeaviestState;

// The main loop's clear of the window before the game step.
void clearWindow();

// Stages the heaviest state, then runs the play step's passes with `dt`. The
// frame timer's report is left out: it prints once a second and costs nothing.
void runGameFrame(Game& game, HeaviestState& state, FrameTimes& times, float dt);

#include "game_flow.h"

#include "frame_timer.h"

Game::Game(const Settings&) {}

void Game::beginPass() {}

void Game::step(float) { frameTimer(); }

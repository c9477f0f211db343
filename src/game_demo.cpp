// The game under a demo: where the play step's input comes from, and how the
// game stands for the demo after each play step.
#include "game_flow.h"

#include "game_state.h"
#include "input.h"
#include "screen.h"

#include <iostream>

// The pointer back to the centre, which reads the mouse's movement for the
// pass; a recording keeps the pass's input. A playback leaves the pointer to
// the watcher and puts the recorded input in the tables instead.
void Game::takePassInput()
{
    if (!demo_.playsBack()) recentreCursor(window, windowWidth, windowHeight);
    demo_.exchangeInput(windowWidth, windowHeight);
}

PlayStanding Game::standing()
{
    return {[this] { return captureGameState(*this); }, player().score, player().lives};
}

void Game::finishDemo() { demo_.finish(standing(), std::cout); }

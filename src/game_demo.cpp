// The game under a demo: where the play step's input comes from, and how the
// game stands for the demo after each play step.
#include "game_flow.h"

#include "demo/game_state.h"
#include "screen.h"
#include "window_input.h"

#include <iostream>

// The pointer back to the centre, which reads the mouse's movement for the
// pass, before the session takes the pass's input (a recording keeps it). A
// playback leaves the pointer to the watcher: the session puts the recorded
// input in the tables instead.
void Game::takePassInput()
{
    if (!demo_.playsBack()) recentreCursor(window, windowWidth, windowHeight);
}

void Game::finishDemo() { demo_.finish(standingOf(*play_), std::cout); }

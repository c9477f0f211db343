// The game under a demo: where the play step's input comes from, and how the
// game stands for the demo after each play step.
#include "game_flow.h"

#include "demo/game_state.h"
#include "game/frame_counter.h"
#include "game/hud.h"
#include "input.h"
#include "screen.h"

#include <iostream>

// The pointer back to the centre, which reads the mouse's movement for the
// pass; a recording keeps the pass's input. A playback leaves the pointer to
// the watcher and puts the recorded input in the tables instead. Then the
// picture's own keys: the HUD and the frame counter.
void Game::takePassInput()
{
    if (!demo_.playsBack()) recentreCursor(window, windowWidth, windowHeight);
    demo_.exchangeInput(windowWidth, windowHeight);
    toggleHudOnKey();
    toggleFrameCounterOnKey();
}

void Game::finishDemo() { demo_.finish(standingOf(*play_), std::cout); }

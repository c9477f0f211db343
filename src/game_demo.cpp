// The game under a demo: where the play step's input comes from, how the
// game stands for the demo after each play step, and a playback's end.
#include "game_flow.h"

#include "demo/game_state.h"
#include "end_screen_text.h"
#include "engine/render/render_targets.h"
#include "game/frame_counter.h"
#include "game/hud.h"
#include "game/text_renderer.h"
#include "input.h"
#include "screen.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <iostream>
#include <iterator>

namespace {
// A playback's last frame stays this long, unless a key or a button ends it.
const float kReplayEndHold = 5.0f;

bool anyKeyOrButtonPressed()
{
    const auto set = [](bool b) { return b; };
    return std::any_of(std::begin(keysPressed), std::end(keysPressed), set) ||
           std::any_of(std::begin(mousePressed), std::end(mousePressed), set);
}
}  // namespace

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

bool Game::demoEnded() const { return demo_.ended() && (!demo_.holdsItsEnd() || replayEndOver_); }

// The last frame as the playback left it (drawn again only if a resize lost
// it), with the score and the words that it is over; the watcher's press, or
// the time, ends it.
void Game::replayEndScreen(float dt)
{
    renderer_->showFrozenFrame(*play_);
    glDisable(GL_DEPTH_TEST);
    for (const ScreenText& line : replayEndTexts(endScreenScoreLine(player().score)))
        renderText(renderer_->textShader(), line);
    glEnable(GL_DEPTH_TEST);
    replayEndSeconds_ += dt;
    replayEndOver_ = replayEndSeconds_ >= kReplayEndHold || anyKeyOrButtonPressed();
}

// The game paused: what pausing and going on change, and the pause screen,
// which shows the last frame darkened, with the pause menu over it.
#include "around_play/pause_screen.h"
#include "engine/render/render_targets.h"
#include "engine/sound.h"
#include "frame_timer.h"
#include "game/frame_counter.h"
#include "game_flow.h"
#include "gamepad/gamepads.h"
#include "input.h"
#include "screen.h"
#include "window_input.h"

namespace {
// The music plays on under the pause screen, this much of its loudness.
const float kPausedMusicShare = 0.35f;
}  // namespace

// P and a lost focus first; then, while paused, the menu, which may resume
// too. Either way a resume plays this pass.
bool Game::followPause()
{
    switch (pause_.follow(consumePadLoss())) {
    case PauseChange::Paused: enterPause(); break;
    case PauseChange::Resumed: leavePause(); break;
    case PauseChange::None: break;
    }
    if (pause_.paused()) runMenu();
    return pause_.paused();
}

// The pointer is the player's while paused, the music quieter, and the menu
// opens on its first page, showing what may have changed since it last did.
void Game::enterPause()
{
    screen_.show(Screen::Paused);
    releaseCursor(window);
    setPausedVolumes();
    settings_.frame_counter = frameCounterShown;
    menu_.open();
}

void Game::setPausedVolumes()
{
    setSoundVolumes(settings_.audio.music_volume * kPausedMusicShare, settings_.audio.effects_volume);
}

// Play goes on where it stood: the pointer held again from the centre, and
// the time paused was no play for the frame timer either. The pads' buttons
// count as up until pressed again, as the mouse's do (Pause::resume): a
// trigger held through the pause is no shot.
void Game::leavePause()
{
    screen_.show(Screen::Play);
    letGoOfPads();
    captureCursor(window);
    centerCursor(window, windowWidth, windowHeight);
    setSoundVolumes(settings_.audio.music_volume, settings_.audio.effects_volume);
    restartFrameTimer();
}

// The targets still hold the last frame's scene, bloom and HUD, so it is only
// composed again, unless a resize or a changed option took them: then the
// picture of the game as it stands is drawn anew, which moves nothing.
void Game::pauseScreen()
{
    if (frozenSceneStale_) {
        beginPass();
        drawIntoTargets();
        frozenSceneStale_ = false;
    }
    composite();
    // Over the whole composite, whatever a window's depth buffer may hold.
    glDisable(GL_DEPTH_TEST);
    dimWindow(dim_);
    drawMenu();
    glEnable(GL_DEPTH_TEST);
}

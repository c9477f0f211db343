// The game paused: what pausing and going on change, and the pause screen,
// which shows the last frame darkened and draws no new one.
#include "around_play/pause_screen.h"
#include "engine/render/render_targets.h"
#include "engine/sound.h"
#include "frame_timer.h"
#include "game/text_renderer.h"
#include "game_flow.h"
#include "input.h"
#include "screen.h"

namespace {
// The music plays on under the pause screen, this much of its loudness.
const float kPausedMusicShare = 0.35f;
}  // namespace

bool Game::followPause()
{
    switch (pause_.follow(windowFocused)) {
    case PauseChange::Paused: enterPause(); break;
    case PauseChange::Resumed: leavePause(); break;
    case PauseChange::None: break;
    }
    return pause_.paused();
}

// The pointer is the player's while paused, and the music quieter.
void Game::enterPause()
{
    screen_.show(Screen::Paused);
    releaseCursor(window);
    setSoundVolumes(audio_.music_volume * kPausedMusicShare, audio_.effects_volume);
}

// Play goes on where it stood: the pointer held again from the centre, and
// the time paused was no play for the frame timer either.
void Game::leavePause()
{
    screen_.show(Screen::Play);
    captureCursor(window);
    centerCursor(window, windowWidth, windowHeight);
    setSoundVolumes(audio_.music_volume, audio_.effects_volume);
    restartFrameTimer();
}

// The targets still hold the last frame's scene, bloom and HUD, so it is only
// composed again, unless a resize took them: then the picture of the game as
// it stands is drawn anew, which moves nothing.
void Game::pauseScreen()
{
    if (frozenSceneStale_) {
        beginPass();
        drawIntoTargets();
        frozenSceneStale_ = false;
    }
    composite();
    // Over the composite, which wrote the window's depth.
    glDisable(GL_DEPTH_TEST);
    dimWindow(dim_);
    for (const ScreenText& line : pauseScreenTexts()) renderText(textShader_, line);
    glEnable(GL_DEPTH_TEST);
}

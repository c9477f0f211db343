// The game paused: what pausing and going on change, and the pause screen,
// which shows the last frame darkened and draws no new one.
#include "frame_timer.h"
#include "game/hud.h"
#include "game_flow.h"
#include "engine/render/render_targets.h"
#include "engine/sound.h"
#include "game/text_renderer.h"
#include "input.h"
#include "pause_screen.h"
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
// composed again, unless a resize took them: then it is drawn anew as it
// stood, without a step of play.
void Game::pauseScreen()
{
    if (frozenSceneStale_) {
        drawFrozenScene();
        frozenSceneStale_ = false;
    }
    composite();
    // Over the composite, which wrote the window's depth.
    glDisable(GL_DEPTH_TEST);
    dimWindow(dim_);
    for (const ScreenText& line : pauseScreenTexts()) renderText(textShader_, line);
    glEnable(GL_DEPTH_TEST);
}

// The play step's draws in its order, and none of its steps of play.
void Game::drawFrozenScene()
{
    beginPass();
    camera_->follow(player().position, player().front);  // the new proportions
    renderShadowMap();
    beginScenePass();
    drawArena();
    enemyPool_->drawInPlay(gameShader_);
    explosionParticles_->draw(*camera_);
    weaponParticles_->draw(*camera_);
    weapon_->draw(gameShader_);
    pickups_->drawActive();
    drawHudIntoTargets([this] { drawHudTexts(player(), *weapon_, textShader_); });
    blur();
}

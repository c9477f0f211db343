#include "game_flow.h"

#include "around_play/fullscreen_toggle.h"
#include "demo/game_state.h"
#include "engine/play_sounds.h"
#include "engine/sound.h"
#include "engine/sound_pack.h"
#include "frame_timer.h"
#include "game/frame_counter.h"
#include "game/hud_look.h"
#include "game/play_random.h"
#include "gamepad/gamepads.h"
#include "input.h"
#include "screen.h"
#include "screens/options_applied.h"
#include "window/window_input.h"

#include <GLFW/glfw3.h>

#include <iostream>

// The start-up of the game objects, in an order that matters: the seed of
// the game's chances first (new, or the demo's), the render quality before
// the programs that depend on it, the programs before anything draws or
// uploads, the volumes before any sound, the render targets before the first
// pass, the objects of play (the player before the weapon and the world that
// refer to him) with the player's controls, the text renderer after the
// programs, the particles' pictures after their pools, the music last.
Game::Game(const Settings& settings, DemoSession demo, BoardClient* board)
    : settings_(settings), demo_(std::move(demo)), board_(board)
{
    playRandom.seed(demo_.seed());
    renderer_ = std::make_unique<Renderer>(settings.graphics);
    selectSoundPack(settings);
    setSoundVolumes(settings_.audio.music_volume, settings_.audio.effects_volume);
    renderer_->makeTargetsAndModels();
    play_ = std::make_unique<GamePlay>();
    play_->applyControls(settings.controls);
    applyLookFeel(*play_, settings.controls);
    useBindings(settings.keys, settings.padKeys);
    frameCounterShown = settings.frame_counter;
    hudLook = settings.hud;
    useRawMouseMotion(window, settings.controls.raw_mouse);
    centerCursor(window, windowWidth, windowHeight);
    renderer_->finishStartUp(*play_, settings.brightness);
    pauseScreen_ = std::make_unique<PauseScreen>(settings_, *renderer_, *play_, screen_, board_);
    playScreen_ = std::make_unique<PlayScreen>(settings_, *renderer_, *play_, demo_);
    endScreen_ = std::make_unique<EndScreen>(*renderer_);
    playbackEnd_ = std::make_unique<PlaybackEnd>(*renderer_);
    // A playback's pointer is the watcher's.
    if (demo_.playsBack())
        releaseCursor(window);
    else
        captureCursor(window);
    startGameMusic();
}

void Game::beginPass() { renderer_->beginPass(); }

void Game::fitToWindow(const WindowSize& size)
{
    screenWidth = static_cast<float>(size.framebufferWidth);
    screenHeight = static_cast<float>(size.framebufferHeight);
    windowWidth = size.width;
    windowHeight = size.height;
    renderer_->fitToWindow(size.framebufferWidth, size.framebufferHeight);
    play_->camera().fitWindow(size.framebufferWidth, size.framebufferHeight);
    if (WatchedRun* run = pauseScreen_->watchedRun()) run->fitToWindow(size.framebufferWidth, size.framebufferHeight);
    // The pointer rests at the new centre in play; the end screen and the
    // pause screen have given it back, and a playback leaves it to the watcher.
    if (screen_.current() == Screen::Play && !demo_.playsBack()) centerCursor(window, windowWidth, windowHeight);
}

// Lives only ever fall, so once the end screen is reached it stays. Whether
// the pass plays at all, and for how long, is decided here, before the play
// step: a paused game shows its pause screen, and the first play step after
// it runs no time; the demo session limits the pass to the longest a demo
// holds, or gives a playback's recorded time (a playback never pauses). A
// demo hears how the game stands after each play step.
void Game::step(float dt)
{
    // The pads' state for the pass, before anything reads a pad; the
    // watcher of a playback plays nothing with one.
    if (!demo_.playsBack()) pollGamepads(std::cout);
    if (board_) board_->poll(std::cout);
    routeKeys();
    screen_.show(screenToShow());
    // The plates hum only in play; every other screen silences them.
    if (screen_.current() == Screen::End) {
        silencePlateHums();
        runEndScreen(dt);
        return;
    }
    if (screen_.current() == Screen::ReplayEnd) {
        silencePlateHums();
        playbackEnd_->run(*play_, dt);
        return;
    }
    if (!demo_.playsBack() && pauseScreen_->run(pausePressed_)) {
        pauseScreen_->show(dt);
        return;
    }
    playScreen_->run(pauseScreen_->playTime(dt), dt);
}

// After the end screen's first pass, which finishes the recording and
// prints the game's lines: the board's line for scripts comes after them.
// The next game's token is asked for now, while this one is looked at.
void Game::runEndScreen(float dt)
{
    const bool again = endScreen_->run(*play_, playScreen_->playSeconds(), demo_, dt);
    if (board_ && board_->on() && !demo_.playsBack() && !sentToBoard_) {
        sentToBoard_ = true;
        board_->sendGame(demo_.finishedGameFile(), std::cout);
        board_->askRunToken();
    }
    if (board_) endScreen_->showBoardLine(board_->gameLine());
    if (again) playAgain();
}

KeyScreen Game::keyScreen() const
{
    if (play_->player().lives < 1) return KeyScreen::End;
    if (demo_.playsBack()) return KeyScreen::Playback;
    if (pauseScreen_->watchedRun()) return KeyScreen::Watching;
    if (!pauseScreen_->paused()) return KeyScreen::Play;
    if (pauseScreen_->menu().editingText()) return KeyScreen::Typing;
    return pauseScreen_->menu().waitingForKey() ? KeyScreen::Binding : KeyScreen::Menu;
}

// Esc ends the game once the pass is done, as the design's main loop has it;
// the pass still runs to its end.
void Game::routeKeys()
{
    const RoutedPresses routed = routePresses(keyScreen());
    if (routed.quit && window) glfwSetWindowShouldClose(window, GLFW_TRUE);
    if (routed.fullScreen && window) toggleFullscreen(window);
    pausePressed_ = routed.pause;
}

// The screen as the last pass left the game; a pause or a resume read in
// this pass changes it again (screens/pause_screen.h).
Screen Game::screenToShow() const
{
    if (demo_.ended() && demo_.holdsItsEnd()) return Screen::ReplayEnd;
    if (play_->player().lives < 1) return Screen::End;
    return pauseScreen_->paused() ? Screen::Paused : Screen::Play;
}

// The game's chances (and its recording, if any, made anew with them), the
// objects of play, then the pass's own state, the pointer and the music.
void Game::playAgain()
{
    playRandom.seed(demo_.startNextGame(std::cout, board_ ? board_->takeRunToken() : ""));
    sentToBoard_ = false;
    play_->startOver();
    playScreen_->startOver();
    endScreen_->startOver();
    restartFrameTimer();
    captureCursor(window);
    centerCursor(window, windowWidth, windowHeight);
    stopAllSounds();
    startGameMusic();
}

// A run watched when the game quits gives the game its own state back before
// the recording's last part reads it.
void Game::finishDemo()
{
    pauseScreen_->stopWatching();
    demo_.finish(standingOf(*play_), std::cout);
}

bool Game::demoEnded() const { return demo_.ended() && (!demo_.holdsItsEnd() || playbackEnd_->over()); }

bool Game::paused() const
{
    const WatchedRun* run = pauseScreen_->watchedRun();
    return pauseScreen_->paused() && !(run && run->moving());
}

double Game::secondsUntilNextPass() const
{
    const WatchedRun* run = pauseScreen_->watchedRun();
    return run ? run->secondsUntilNextPass() : demo_.secondsUntilNextPass();
}

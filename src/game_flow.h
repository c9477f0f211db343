// The game as the main loop sees it: the long-lived game objects, created in a
// fixed order before the first pass, and the game step run once per pass: the
// play step while the player has lives, then the end screen for good. The
// play step is the pass's rules (game_play.h, no GL), then its picture, which
// reads the state and changes none of it.
#pragma once

#include "around_play/end_screen_record.h"
#include "around_play/shown_screen.h"
#include "board_client/board_client.h"
#include "demo/demo_session.h"
#include "engine/render/render_quality.h"
#include "engine/render/shader.h"
#include "play/game_play.h"
#include "menu/pause_menu.h"
#include "screens/key_router.h"
#include "screens/end_screen.h"
#include "screens/pause_screen.h"
#include "screens/play_screen.h"
#include "screens/playback_end.h"
#include "screens/renderer.h"
#include "settings.h"
#include "window/window_size.h"

#include <memory>
#include <string>

class Game {
public:
    // A demo, when given, is recorded or played back (demo_session.h); a
    // board, when given, is sent each game played (board_client.h).
    explicit Game(const Settings& settings, DemoSession demo = DemoSession(), BoardClient* board = nullptr);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Loop step 1: makes the scene program current for the pass.
    void beginPass();
    // Lays the game out for a new window size, before the pass that first
    // draws at it: the screen's and the window's size, the viewport, the
    // window-sized render targets, the camera's proportions, the text, and,
    // during play, the pointer's rest position.
    void fitToWindow(const WindowSize& size);
    // Loop step 5: the play step while the player has lives, else the end
    // screen; a paused game shows the pause screen instead of playing.
    void step(float dt);
    // The screen the last pass showed: play, the pause screen or the end screen.
    Screen shownScreen() const { return screen_.current(); }
    // Paused: the main loop may wait for the player instead of drawing on;
    // but not while a run watched from the Board page moves.
    bool paused() const;
    // Which reader the game's keys go to as it stands (screens/key_router.h).
    KeyScreen keyScreen() const;
    // The settings as they stand: read at start-up, changed in the menu.
    const Settings& settings() const { return settings_; }
    const PauseMenu& menu() const { return pauseScreen_->menu(); }
    // A playback at its recorded pace (the game's own, or a run watched from
    // the Board page): how long until its next pass is due.
    double secondsUntilNextPass() const;
    // A new game in the same window, from what is loaded: as start-up leaves
    // it, with the game's music. Enter on the end screen.
    void playAgain();
    // Seconds of play this game, pauses left out.
    float playSeconds() const { return playScreen_->playSeconds(); }
    // The game just ended and the best games, once the end screen shows them.
    const GameRecord& record() const { return endScreen_->record(); }
    // Demos: a playback shown to its end, or out of step,
    // has nothing more to show; its exit status; a recording's last part
    // written when the player ends the game.
    bool demoEnded() const;
    int demoStatus() const { return demo_.exitStatus(); }
    void finishDemo();

    // The pass's picture (screens/renderer.h), which reads the rules' state.
    Renderer& renderer() { return *renderer_; }
    const Renderer& renderer() const { return *renderer_; }

    GamePlay& play() { return *play_; }
    const GamePlay& play() const { return *play_; }

private:
    Screen screenToShow() const;
    // The pass's presses through the key router, before any reader: the
    // design's Esc and full screen answered, the pause key kept for the pause.
    void routeKeys();
    // The end screen's passes: the game sent to the board on the first, its
    // line shown on each.
    void runEndScreen(float dt);

    Settings settings_;
    ShownScreen screen_;
    DemoSession demo_;
    // Built in start-up's order, the picture before the objects of play; the
    // picture, whose particles draw the play's pools, goes first at exit.
    std::unique_ptr<GamePlay> play_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<PlayScreen> playScreen_;
    std::unique_ptr<PauseScreen> pauseScreen_;
    std::unique_ptr<EndScreen> endScreen_;
    std::unique_ptr<PlaybackEnd> playbackEnd_;
    bool pausePressed_ = false;  // this pass, as the key router gave it
    BoardClient* board_ = nullptr;
    bool sentToBoard_ = false;  // this game
};
